#pragma once

#include "control/module_state.h"
#include "testing/fake/fake_components.h"
#include "testing/fake/fake_environment.h"
#include "testing/fake/fake_file_system.h"
#include "testing/fake/fake_message_box.h"
#include "testing/fake/fake_module_info.h"
#include "testing/fake/fake_screen.h"

#include <iosfwd>
#include <memory>

namespace quorant::harness {

// The process around the loaded component: every module-level service,
// scripted by one world and traced into one log.
struct FakeModule {
    FakeModule(fake::FakeWorld& world, fake::TraceLog& log)
        : factory(world, log), environment(world), fileSystem(world, log), messageBox(world, log), screen(world),
          moduleInfo(world)
    {
    }
    FakeModule(const FakeModule&) = delete;
    FakeModule& operator=(const FakeModule&) = delete;

    ProcessPlatform platform(std::ostream& reportFallback, FileSystem* files = nullptr)
    {
        return ProcessPlatform{factory,    environment,   files ? *files : fileSystem, messageBox, screen,
                               moduleInfo, reportFallback};
    }

    fake::FakeComponentFactory factory;
    fake::FakeEnvironment environment;
    fake::FakeFileSystem fileSystem;
    fake::FakeMessageBox messageBox;
    fake::FakeScreen screen;
    fake::FakeModuleInfo moduleInfo;
};

// The component loaded into the fakes: its module state, made fresh at
// construction and at each reload. Reports that no component takes go to
// reportFallback; fileSystem, when given, replaces the fake one (the POSIX
// adapter, say).
class LoadedModule {
public:
    LoadedModule(fake::FakeWorld& world, fake::TraceLog& log, std::ostream& reportFallback,
                 FileSystem* fileSystem = nullptr)
        : module(world, log), reportFallback_(reportFallback), fileSystem_(fileSystem)
    {
        reload();
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    ModuleState& state() noexcept { return *state_; }

    // Unloading and loading again: everything the component held is gone.
    // Whoever uses the old state must be gone first.
    void reload()
    {
        state_.reset();
        state_ = std::make_unique<ModuleState>(module.platform(reportFallback_, fileSystem_));
    }

    FakeModule module;

private:
    std::ostream& reportFallback_;
    FileSystem* fileSystem_;
    std::unique_ptr<ModuleState> state_;
};

} // namespace quorant::harness
