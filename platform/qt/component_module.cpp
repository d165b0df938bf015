/*
 * Builds one set of platform services with the module state on top of it, and shares it within the
 * process. acquire hands out the living module, or makes one when there is none. The accessors
 * return references into Parts, so a caller must hold the shared pointer for as long as it uses
 * them.
 */
#include "platform/qt/component_module.h"

#include "control/module_state.h"
#include "host/failure.h"
#include "platform/posix/posix_environment.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_module_info.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_screen_metrics.h"
#include "platform/qt/tried_files.h"
#include "standin/standin_components.h"

#include <QtGlobal>

#include <iostream>

namespace quorant {

namespace {

// The one holder of the component's module state in this process. It owns
// nothing: the widgets do.
std::weak_ptr<ComponentModule> loadedModule;

posix::DriveMap driveMapOf(const QMap<QChar, QString>& drives)
{
    posix::DriveMap map;
    for (auto it = drives.begin(); it != drives.end(); ++it) {
        // isLetter also accepts letters such as é, which the bound at 'z' keeps out. A rejected
        // key is skipped with a warning, and the remaining drives are still mapped.
        if (!it.key().isLetter() || it.key().unicode() > 'z') {
            qWarning("Quorant: %s is no drive letter; its folder is not mapped", qPrintable(QString(it.key())));
            continue;
        }
        map.map(it.key().unicode(), it.value().toLocal8Bit().toStdString());
    }
    return map;
}

StandInSettings standInSettingsOf(const QuorantServices& services)
{
    return StandInSettings{services.processVariables, services.errorLogFile.toLocal8Bit().toStdString(),
                           services.projectDirectory.toStdWString()};
}

} // namespace

struct ComponentModule::Parts {
    explicit Parts(const QuorantServices& services)
        : fileSystem(driveMapOf(services.drives)), triedFiles(fileSystem), messageBox(services.unattended),
          components(standInSettingsOf(services), std::cerr),
          state(ModuleServices{components, environment, triedFiles, messageBox, screen, moduleInfo, std::cerr})
    {
        // Each not-found message is reported too: a box may be answered by
        // no one, and the report says which file, section and entry.
        messageBox.setNoteShown([this](const std::wstring& text) {
            state.global.errors.ErrMessage(errors::FileNotFound, text, L"Quorant", L"FindeIniEintrag");
        });
    }

    // The order of these members is the order of construction: triedFiles is built on fileSystem,
    // and state is given the services above it. state therefore stays last, which also makes it
    // the first to be destroyed.
    posix::PosixEnvironment environment;
    posix::PosixFileSystem fileSystem;
    TriedFiles triedFiles;
    posix::PosixModuleInfo moduleInfo;
    QtMessageBox messageBox;
    QtScreenMetrics screen;
    StandInComponents components;
    ModuleState state;
};

std::shared_ptr<ComponentModule> ComponentModule::acquire(const QuorantServices& services)
{
    // An expired weak pointer locks to null, and a new module is made. While one is loaded, the
    // services passed in are ignored.
    if (std::shared_ptr<ComponentModule> loaded = loadedModule.lock())
        return loaded;
    // The constructor is private, so make_shared could not call it.
    std::shared_ptr<ComponentModule> created(new ComponentModule(withDefaults(services)));
    loadedModule = created;
    return created;
}

ComponentModule::ComponentModule(const QuorantServices& services) : parts_(std::make_unique<Parts>(services)) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
ComponentModule::~ComponentModule() = default;

ModuleState& ComponentModule::state() noexcept { return parts_->state; }

const posix::PosixFileSystem& ComponentModule::fileSystem() const noexcept { return parts_->fileSystem; }

TriedFiles& ComponentModule::triedFiles() noexcept { return parts_->triedFiles; }

const ScreenMetrics& ComponentModule::screen() const noexcept { return parts_->screen; }

} // namespace quorant
