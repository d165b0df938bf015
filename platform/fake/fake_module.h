/*
 * Owns one set of fakes for a whole component and lends them out as a single ModuleServices
 * bundle; the world and log it is built on come from the caller.
 */
#pragma once

#include "platform/fake/fake_components.h"
#include "platform/fake/fake_environment.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_module_info.h"
#include "platform/fake/fake_screen.h"
#include "services/module_state.h"

#include <iosfwd>

namespace quorant::fake {

// The process around the loaded component: every module-level service,
// scripted by one world and traced into one log.
struct FakeModule {
    FakeModule(FakeWorld& world, TraceLog& log)
        : factory(world, log), environment(world), fileSystem(world, log), messageBox(world, log), screen(world),
          moduleInfo(world)
    {
    }
    FakeModule(const FakeModule&) = delete;
    FakeModule& operator=(const FakeModule&) = delete;

    // The bundle is filled by position, so the order here must follow the fields of
    // ModuleServices. Only reportFallback comes from outside.
    ModuleServices services(std::ostream& reportFallback)
    {
        return ModuleServices{factory, environment, fileSystem, messageBox, screen, moduleInfo, reportFallback};
    }

    // Members are constructed in this order, whatever the constructor's list says, so keep the two
    // alike.
    FakeComponentFactory factory;
    FakeEnvironment environment;
    FakeFileSystem fileSystem;
    FakeMessageBox messageBox;
    FakeScreen screen;
    FakeModuleInfo moduleInfo;
};

} // namespace quorant::fake
