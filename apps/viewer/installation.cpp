#include "apps/viewer/installation.h"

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
    settings.setProjectDirectory(install.absoluteFilePath(QStringLiteral("panel")));
    settings.setTextsFile(install.absoluteFilePath(QStringLiteral("panel/texts.json")));
    settings.setPicturesDirectory(install.absoluteFilePath(QStringLiteral("panel/pictures")));

    const QDir drives(install.absoluteFilePath(QStringLiteral("drives")));
    for (const QFileInfo& folder : drives.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString name = folder.fileName();
        if (name.size() == 1 && name.at(0).isLetter() && name.at(0).unicode() < 128)
            settings.setDrive(name.at(0).toUpper(), folder.absoluteFilePath());
    }
    for (auto it = options.drives.begin(); it != options.drives.end(); ++it)
        settings.setDrive(it.key(), QFileInfo(it.value()).absoluteFilePath());

    const QString variables = options.variablesFile.isEmpty()
                                  ? install.absoluteFilePath(QStringLiteral("panel/variables/machine1.json"))
                                  : options.variablesFile;
    std::string error;
    std::optional<ProcessVariableStore> read = readVariablesFile(variables.toLocal8Bit().toStdString(), error);
    if (!read)
        throw std::runtime_error(error);
    auto store = std::make_shared<ProcessVariableStore>(std::move(*read));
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
