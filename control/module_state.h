#pragma once

#include "host/component_factory.h"
#include "ini/m_service_state.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/module_info.h"
#include "platform/screen_metrics.h"
#include "services/m_global_state.h"

#include <iosfwd>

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
// its control instances: the state of the shared procedures and that of the
// INI reader, which reports through the shared error channel. Destroying it
// is unloading the component.
class ModuleState {
public:
    explicit ModuleState(const ModuleServices& services);
    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;

    const ModuleServices services;
    MGlobalState global;
    MServiceState ini;
};

} // namespace quorant
