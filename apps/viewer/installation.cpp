#include "apps/viewer/installation.h"

#include "apps/common/installation_layout.h"
#include "apps/viewer/viewer_options.h"

#include <quorant/process_variable_names.h>
#include <quorant/process_variable_store.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorant::viewer {

QuorantSettings settingsFor(const QString& installFolder, const ViewerOptions& options)
{
    const InstallationLayout layout = installationLayout(installFolder, options);
    QuorantSettings settings;
    settings.projectDirectory = layout.project;
    settings.textsFile = layout.texts;
    settings.picturesDirectory = layout.pictures;
    settings.drives = layout.drives;
    // Looked at again when the control starts anew (Retry), for a drive
    // whose folder comes later.
    settings.drivesDirectory = layout.drivesFolder;
    auto store =
        std::make_shared<ProcessVariableStore>(readVariablesFile(layout.variables.toLocal8Bit().toStdString()));
    if (options.resolution)
        store->set(processvar::Resolution, Variant::i4(*options.resolution));
    settings.processVariables = std::move(store);
    settings.recovery.loadTimeout = std::chrono::seconds(options.loadTimeoutSeconds);
    // A screenshot run has no one to answer a message box.
    if (!options.screenshotFile.isEmpty() || options.reportStartup || !options.reportNavigationLink.isEmpty())
        settings.unattended = true;
    return settings;
}

} // namespace quorant::viewer
