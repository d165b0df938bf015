/*
 * Turns an installation folder and the command line's options into absolute paths, and finds the
 * demo beside the program. The paths are only put together; whether the project's files exist is
 * not checked here. Drives are first collected from the folder, then overlaid with the options'.
 */
#include "apps/common/installation_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorant {

InstallationLayout installationLayout(const QString& folder, const InstallationOptions& options)
{
    const QDir install(folder);
    InstallationLayout layout;
    layout.folder = QDir::cleanPath(install.absolutePath());
    layout.project = install.absoluteFilePath(QStringLiteral("panel"));
    layout.texts = install.absoluteFilePath(QStringLiteral("panel/texts.json"));
    layout.pictures = install.absoluteFilePath(QStringLiteral("panel/pictures"));
    layout.variables = options.variablesFile.isEmpty()
                           ? install.absoluteFilePath(QStringLiteral("panel/variables/machine1.json"))
                           : QFileInfo(options.variablesFile).absoluteFilePath();
    layout.drivesFolder = install.absoluteFilePath(QStringLiteral("drives"));
    const QDir drives(layout.drivesFolder);
    for (const QFileInfo& drive : drives.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString name = drive.fileName();
        // Only a single ASCII letter names a drive: "d" becomes D, while "docs" and "é" are passed
        // over.
        if (name.size() == 1 && name.at(0).isLetter() && name.at(0).unicode() < 128)
            layout.drives[name.at(0).toUpper()] = drive.absoluteFilePath();
    }
    // Runs after the folder scan so that an option replaces a drive of the same letter.
    for (auto it = options.drives.begin(); it != options.drives.end(); ++it)
        layout.drives[it.key().toUpper()] = QFileInfo(it.value()).absoluteFilePath();
    return layout;
}

QString bundledDemoFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString demo = program.absoluteFilePath(QStringLiteral("../share/quorant/demo"));
    return QFileInfo(demo).isDir() ? QDir::cleanPath(demo) : QString();
}

} // namespace quorant
