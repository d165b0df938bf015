#include "platform/qt/component_module.h"

#include "control/module_state.h"
#include "platform/posix/posix_environment.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_module_info.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_screen_metrics.h"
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
        : drives(services.drives), fileSystem(driveMapOf(services.drives)),
          components(standInSettingsOf(services), std::cerr),
          state(ModuleServices{components, environment, fileSystem, messageBox, screen, moduleInfo, std::cerr})
    {
    }

    QMap<QChar, QString> drives;
    posix::PosixEnvironment environment;
    posix::PosixFileSystem fileSystem;
    posix::PosixModuleInfo moduleInfo;
    QtMessageBox messageBox;
    QtScreenMetrics screen;
    StandInComponents components;
    ModuleState state;
};

std::shared_ptr<ComponentModule> ComponentModule::acquire(const QuorantServices& services)
{
    if (std::shared_ptr<ComponentModule> loaded = loadedModule.lock())
        return loaded;
    std::shared_ptr<ComponentModule> created(new ComponentModule(withDefaults(services)));
    loadedModule = created;
    return created;
}

ComponentModule::ComponentModule(const QuorantServices& services) : parts_(std::make_unique<Parts>(services)) {}

ComponentModule::~ComponentModule() = default;

ModuleState& ComponentModule::state() noexcept { return parts_->state; }

const posix::PosixFileSystem& ComponentModule::fileSystem() const noexcept { return parts_->fileSystem; }

const ScreenMetrics& ComponentModule::screen() const noexcept { return parts_->screen; }

const QMap<QChar, QString>& ComponentModule::drives() const noexcept { return parts_->drives; }

} // namespace quorant
