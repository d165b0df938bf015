#pragma once

#include "host/component_factory.h"
#include "ini/ini_state.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/module_info.h"
#include "platform/screen_metrics.h"
#include "services/error_reporting.h"
#include "services/resolution_state.h"

#include <iosfwd>
#include <memory>

namespace quorant {

// The services of the process that the loaded component reaches.
struct ModuleServices {
    ComponentFactory& factory;
    Environment& environment;
    FileSystem& fileSystem;
    MessageBox& messageBox;
    ScreenMetrics& screen;
    ModuleInfo& moduleInfo;
    std::ostream& reportFallback; // where a report goes that no component takes
};

// Everything the component holds once while it is loaded, shared by all of
// its control instances. Destroying it is unloading the component.
class ModuleState {
public:
    explicit ModuleState(const ModuleServices& services);
    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;

    // Created on first use and kept; throws when creation fails, and the
    // next use tries again.
    ProcessVariables& processVariables();
    PathService& pathService();

    const ModuleServices services;
    ErrorReporting errors;
    ResolutionState resolution;
    IniState ini;

private:
    std::unique_ptr<ProcessVariables> processVariables_;
    std::unique_ptr<PathService> pathService_;
};

} // namespace quorant
