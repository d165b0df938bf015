#pragma once

#include "host/component_factory.h"
#include "host/error_channel.h"
#include "ini/ini_state.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

#include <memory>

namespace quorant {

// What the INI reader (module MService) holds once while the component is
// loaded: its line table and the path-translation component, with the
// services it reads through and the channel it reports its failures to.
class MServiceState {
public:
    MServiceState(ComponentFactory& factory, FileSystem& fileSystem, MessageBox& messageBox, ErrorChannel& errors);
    MServiceState(const MServiceState&) = delete;
    MServiceState& operator=(const MServiceState&) = delete;

    // Created on first use and kept; throws when creation fails, and the
    // next use tries again.
    PathService& pathService();

    IniState lines;
    FileSystem& fileSystem;
    MessageBox& messageBox;
    ErrorChannel& errors;

private:
    ComponentFactory& factory_;
    std::unique_ptr<PathService> pathService_;
};

} // namespace quorant
