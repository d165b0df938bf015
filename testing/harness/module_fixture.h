#pragma once

#include "services/m_global_state.h"
#include "testing/harness/loaded_module.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace quorant::harness {

// A loaded component in the scripted world, with its trace.
class ModuleFixture : public ::testing::Test {
protected:
    // Call after scripting world; the shared procedures' state starts as at
    // load.
    MGlobalState& load()
    {
        loaded_.reload();
        return loaded_.state().global;
    }

    // The traced calls named call, e.g. "report", in their order.
    std::vector<fake::TraceRecord> calls(const std::string& call) const { return log_.calls(call); }

    // The process variable as the world holds it.
    void setVariable(const std::wstring& name, Variant value) { world_.processVariables[name] = {value, {}}; }

    fake::FakeWorld world_;
    fake::TraceLog log_;
    std::ostringstream fallback_;
    harness::LoadedModule loaded_{world_, log_, fallback_};
};

} // namespace quorant::harness
