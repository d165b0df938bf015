#pragma once

#include "platform/fake/fake_module.h"
#include "platform/fake/json_lines.h"
#include "services/module_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace quorant::testing {

// A loaded component in the scripted world, with its trace.
class ModuleFixture : public ::testing::Test {
protected:
    // Call after scripting world; the module state starts as at load.
    ModuleState& load()
    {
        state_ = std::make_unique<ModuleState>(module_.services(fallback_));
        return *state_;
    }

    // The traced calls named call, e.g. "report", in their order.
    std::vector<fake::TraceRecord> calls(const std::string& call) const
    {
        std::vector<fake::TraceRecord> found;
        for (const auto& record : log_.records())
            if (record.call == call)
                found.push_back(record);
        return found;
    }

    // The process variable as the world holds it.
    void setVariable(const std::wstring& name, Variant value) { world_.processVariables[name] = {value, {}}; }

    fake::FakeWorld world_;
    fake::TraceLog log_;
    fake::FakeModule module_{world_, log_};
    std::ostringstream fallback_;
    std::unique_ptr<ModuleState> state_;
};

} // namespace quorant::testing
