/*
 * Turns an installation folder and the viewer's options into the settings the control is built
 * from. The layout supplies the paths, the variables file the process variables, and the options
 * then override or add to them.
 */
#include "apps/viewer/installation.h"

#include "apps/common/installation_layout.h"
#include "apps/viewer/viewer_options.h"

#include <quorant/process_variable_names.h>
#include <quorant/process_variable_store.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace quorant::viewer {

QuorantSettings settingsFor(const QString& installFolder, const ViewerOptions& options)
{
    const InstallationLayout layout = installationLayout(installFolder, options);
    QuorantSettings settings;
    settings.setProjectDirectory(layout.project);
    settings.setTextsFile(layout.texts);
    settings.setPicturesDirectory(layout.pictures);
    settings.setDrives(layout.drives);
    // Looked at again when the control starts anew (Retry), for a drive
    // whose folder comes later.
    settings.setDrivesDirectory(layout.drivesFolder);
    std::string error;
    std::optional<ProcessVariableStore> read = readVariablesFile(layout.variables.toLocal8Bit().toStdString(), error);
    // Ends the setup with the reader's own message; main prints it and exits with 2.
    if (!read)
        throw std::runtime_error(error);
    auto store = std::make_shared<ProcessVariableStore>(std::move(*read));
    // Set after the file is read, so that a resolution of 1024, say, wins over the file's value,
    // and before the store is handed to the settings.
    if (options.resolution)
        store->set(processvar::Resolution, Variant::i4(*options.resolution));
    settings.setProcessVariables(std::move(store));
    settings.recovery().setLoadTimeout(std::chrono::seconds(options.loadTimeoutSeconds));
    // A screenshot run has no one to answer a message box.
    if (!options.screenshotFile.isEmpty() || options.reportStartup || !options.reportNavigationLink.isEmpty())
        settings.setUnattended(true);
    return settings;
}

} // namespace quorant::viewer
