#pragma once

#include "host/component_factory.h"
#include "platform/module_info.h"
#include "platform/screen_metrics.h"
#include "services/error_reporting.h"
#include "services/resolution_state.h"

#include <iosfwd>
#include <memory>

namespace quorant {

// What the shared procedures (module MGlobal) hold once while the component
// is loaded: the error-report channel, the resolution found at the latest
// start-up and the process-variable access object, with the two platform
// services they read.
class MGlobalState {
public:
    MGlobalState(ComponentFactory& factory, ScreenMetrics& screen, ModuleInfo& moduleInfo,
                 std::ostream& reportFallback);
    MGlobalState(const MGlobalState&) = delete;
    MGlobalState& operator=(const MGlobalState&) = delete;

    // Created on first use and kept; throws when creation fails, and the
    // next use tries again.
    ProcessVariables& processVariables();

    ErrorReporting errors;
    ResolutionState resolution;
    ScreenMetrics& screen;
    ModuleInfo& moduleInfo;

private:
    ComponentFactory& factory_;
    std::unique_ptr<ProcessVariables> processVariables_;
};

} // namespace quorant
