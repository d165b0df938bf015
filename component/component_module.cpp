/*
 * Builds the parts that a loaded component works with from the settings and shares them between
 * callers whose settings agree. acquire searches a process-wide list for a living module that
 * serves the settings and creates one only when none does. A module's parts are wired together
 * once, at construction, and the accessors hand out references into them. The list has no lock, so
 * calls to acquire must not overlap.
 */
#include "component/component_module.h"

#include "component/wide_text_watch.h"
#include "control/module_state.h"
#include "platform/posix/posix_environment.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/tried_files.h"
#include "platform/qt/adapters/qt_message_box.h"
#include "platform/qt/adapters/qt_screen_metrics.h"
#include "platform/qt/logging/log_categories.h"
#include "platform/qt/logging/report_console.h"
#include "services/named_module.h"
#include "standin/standin_components.h"

#include <vector>

namespace quorant {

namespace {

// The loaded modules of this process, one for each panel. They own
// nothing: the widgets do.
std::vector<std::weak_ptr<ComponentModule>> loadedModules;

posix::DriveMap driveMapOf(const QMap<QChar, QString>& drives)
{
    posix::DriveMap map;
    for (auto it = drives.begin(); it != drives.end(); ++it) {
        // isLetter also accepts letters outside ASCII, such as ä (U+00E4), and the upper bound 'z'
        // (U+007A) keeps those out. What remains is A to Z in either case. A wrong key is skipped
        // and the other drives are still mapped.
        if (!it.key().isLetter() || it.key().unicode() > 'z') {
            qCWarning(qt::lcControl, "Quorant: %s is no drive letter; its folder is not mapped",
                      qPrintable(QString(it.key())));
            continue;
        }
        map.map(it.key().unicode(), it.value().toLocal8Bit().toStdString());
    }
    return map;
}

StandInSettings standInSettingsOf(const QuorantSettings& settings)
{
    return StandInSettings{settings.processVariables(), settings.errorLogFile().toLocal8Bit().toStdString(),
                           settings.projectDirectory().toStdWString()};
}

} // namespace

// Members are constructed in the order of their declaration, whatever the initializer list says,
// and several are handed earlier ones: triedFiles gets fileSystem, wideTextWatch gets triedFiles,
// components gets console. Moving a declaration above one it depends on would pass on an object
// not yet constructed.
struct ComponentModule::Parts {
    explicit Parts(const QuorantSettings& given)
        : settings(given), fileSystem(driveMapOf(given.drives())), triedFiles(fileSystem, fileSystem),
          wideTextWatch(triedFiles,
                        [](const std::wstring& text) {
                            // The text goes in as an argument and not as the format, so a percent
                            // sign in it is printed as it stands.
                            qCWarning(qt::lcControl, "Quorant: %s", qPrintable(QString::fromStdWString(text)));
                        }),
          moduleInfo(given.componentName().toStdWString()), messageBox(given.unattended()),
          components(standInSettingsOf(given), console),
          state(ProcessPlatform{components, environment, wideTextWatch, messageBox, screen, moduleInfo, console})
    {
    }

    // A copy, so that serves can compare against it after the caller's settings are gone.
    QuorantSettings settings;
    // The reports' console: standard error through the logging categories.
    qt::ReportConsole console;
    posix::PosixEnvironment environment;
    posix::PosixFileSystem fileSystem;
    posix::TriedFiles triedFiles;
    // The INI file's wide encoding goes to the panel's log, as the reader
    // cannot tell it.
    WideTextWatch wideTextWatch;
    NamedModule moduleInfo;
    qt::QtMessageBox messageBox;
    qt::QtScreenMetrics screen;
    StandInComponents components;
    // Stays last: it is built from nearly all the parts above and is destroyed before them.
    ModuleState state;
};

// Two panels with equal settings get the same module; a third with another project directory gets
// its own. The caller has to keep the returned pointer, as the list does not keep the module
// alive.
std::shared_ptr<ComponentModule> ComponentModule::acquire(const QuorantSettings& settings)
{
    // Entries of modules that have gone are dropped first, so the list does not grow as panels
    // come and go.
    std::erase_if(loadedModules, [](const std::weak_ptr<ComponentModule>& module) { return module.expired(); });
    for (const std::weak_ptr<ComponentModule>& module : loadedModules) {
        // Locking keeps the module alive while its settings are compared.
        std::shared_ptr<ComponentModule> loaded = module.lock();
        if (loaded && loaded->serves(settings))
            return loaded;
    }
    std::shared_ptr<ComponentModule> created(new ComponentModule(settings));
    loadedModules.push_back(created);
    return created;
}

ComponentModule::ComponentModule(const QuorantSettings& settings) : parts_(std::make_unique<Parts>(settings)) {}

// One difference, such as a single drive mapped to another folder, is enough for a separate
// module.
bool ComponentModule::serves(const QuorantSettings& settings) const
{
    const QuorantSettings& own = parts_->settings;
    return own.processVariables() == settings.processVariables() && own.errorLogFile() == settings.errorLogFile() &&
           own.projectDirectory() == settings.projectDirectory() && own.drives() == settings.drives() &&
           own.componentName() == settings.componentName();
}

// Defined here because destroying the pointer to Parts needs the complete type.
ComponentModule::~ComponentModule() = default;

// The reference is valid only as long as the module, so whoever uses it must hold the shared
// pointer too.
ModuleState& ComponentModule::state() noexcept { return parts_->state; }

// The same object that the state's file reads pass through, below the wide text watch.
posix::TriedFiles& ComponentModule::triedFiles() noexcept { return parts_->triedFiles; }

const ScreenMetrics& ComponentModule::screen() const noexcept { return parts_->screen; }

const posix::DriveMap& ComponentModule::driveMap() const noexcept { return parts_->fileSystem.driveMap(); }

} // namespace quorant
