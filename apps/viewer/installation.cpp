#include "apps/viewer/installation.h"

#include "apps/viewer/viewer_options.h"

#include <quorant/process_variable_names.h>
#include <quorant/process_variable_store.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorant::viewer {

QString bundledDemoFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = program.absoluteFilePath(QStringLiteral("../share/quorant/demo"));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    const QString source = QStringLiteral(QUORANT_SOURCE_DEMO_DIR);
    if (QFileInfo(source).isDir())
        return source;
    return {};
}

QuorantSettings settingsFor(const QString& installFolder, const ViewerOptions& options)
{
    const QDir install(installFolder);
    QuorantSettings settings;
    settings.projectDirectory = install.absoluteFilePath(QStringLiteral("panel"));
    settings.textsFile = install.absoluteFilePath(QStringLiteral("panel/texts.json"));
    settings.picturesDirectory = install.absoluteFilePath(QStringLiteral("panel/pictures"));

    // Looked at again when the control starts anew (Retry), for a drive
    // whose folder comes later.
    settings.drivesDirectory = install.absoluteFilePath(QStringLiteral("drives"));
    for (auto it = options.drives.begin(); it != options.drives.end(); ++it)
        settings.drives[it.key()] = QFileInfo(it.value()).absoluteFilePath();

    const QString variables = options.variablesFile.isEmpty()
                                  ? install.absoluteFilePath(QStringLiteral("panel/variables/machine1.json"))
                                  : options.variablesFile;
    auto store = std::make_shared<ProcessVariableStore>(readVariablesFile(variables.toLocal8Bit().toStdString()));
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
