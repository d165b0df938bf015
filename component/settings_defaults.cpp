/*
 * Fills the gaps in the given settings just before a control starts. The order counts: the project
 * folder is settled first, because the texts file and the pictures folder are looked for in it.
 */
#include "component/settings_defaults.h"

#include <QDir>
#include <QFileInfo>

namespace quorant {

QString defaultErrorLogFile()
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value does not count, as the XDG rules say.
    if (!QDir::isAbsolutePath(stateHome)) {
        // With HOME=/home/panel the log is /home/panel/.local/state/quorant/errors.log; without
        // HOME it goes under the temporary folder.
        const QString home = qEnvironmentVariable("HOME");
        stateHome = home.isEmpty() ? QDir::tempPath() : home + QStringLiteral("/.local/state");
    }
    return stateHome + QStringLiteral("/quorant/errors.log");
}

namespace {

// The drives folder's drives as they are now: a folder that appears later
// is mapped at the next start.
void mapDriveFolders(QuorantSettings& settings)
{
    const QDir drives(settings.drivesDirectory());
    for (const QFileInfo& folder : drives.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString name = folder.fileName();
        // Only a single ASCII letter names a drive: "c" becomes C, while "CD", "1" and "ä" are
        // passed over.
        if (name.size() != 1 || !name.at(0).isLetter() || name.at(0).unicode() >= 128)
            continue;
        const QChar letter = name.at(0).toUpper();
        // A drive already mapped under the capital letter stays.
        if (!settings.drives().contains(letter))
            settings.setDrive(letter, folder.absoluteFilePath());
    }
}

} // namespace

QuorantSettings withDefaults(QuorantSettings settings)
{
    // Each call without a store makes a new one, so widgets meant to share variables must be given
    // the same store.
    if (!settings.processVariables())
        settings.setProcessVariables(std::make_shared<ProcessVariableStore>());
    if (settings.errorLogFile().isEmpty())
        settings.setErrorLogFile(defaultErrorLogFile());
    if (settings.projectDirectory().isEmpty())
        settings.setProjectDirectory(QDir::currentPath());
    const QDir project(settings.projectDirectory());
    // Without such a file the name stays empty, which readTexts() takes as no texts.
    if (settings.textsFile().isEmpty() && project.exists(QStringLiteral("texts.json")))
        settings.setTextsFile(project.filePath(QStringLiteral("texts.json")));
    if (settings.picturesDirectory().isEmpty())
        settings.setPicturesDirectory(project.filePath(QStringLiteral("pictures")));
    if (settings.componentName().isEmpty())
        settings.setComponentName(QStringLiteral("Quorant"));
    // QDir would take an empty path as the current folder.
    if (!settings.drivesDirectory().isEmpty())
        mapDriveFolders(settings);
    return settings;
}

} // namespace quorant
