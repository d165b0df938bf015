#pragma once

#include "host/failure.h"
#include "platform/module_info.h"
#include "testing/fake/fake_world.h"

namespace quorant::fake {

// The module's file name from the world; error 5 when it is set to fail.
class FakeModuleInfo : public ModuleInfo {
public:
    explicit FakeModuleInfo(const FakeWorld& world) : world_(world) {}

    std::wstring moduleFileName() const override
    {
        if (world_.moduleFileFails)
            throw Failure::runtime(errors::InvalidProcedureCall);
        return world_.moduleFile;
    }

private:
    const FakeWorld& world_;
};

} // namespace quorant::fake
