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

// What the process gives the loaded component: its factory of outside
// components and the platform interfaces.
struct ProcessPlatform {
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
    explicit ModuleState(const ProcessPlatform& platform);
    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;

    const ProcessPlatform platform;
    MGlobalState global;
    MServiceState ini;
};

} // namespace quorant
