/*
 * Fills in the settings that were left empty and keeps those that were given. The project folder
 * is settled before the texts and pictures, because both are looked for inside it.
 */
#include "platform/qt/quorant_services.h"

#include <QDir>

namespace quorant {

QString defaultErrorLogFile()
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value does not count, as the XDG rules say.
    if (!QDir::isAbsolutePath(stateHome)) {
        // An unset variable reads as an empty string, which is not absolute either, so it ends up
        // here too.
        const QString home = qEnvironmentVariable("HOME");
        stateHome = home.isEmpty() ? QDir::tempPath() : home + QStringLiteral("/.local/state");
    }
    return stateHome + QStringLiteral("/quorant/errors.log");
}

QuorantServices withDefaults(QuorantServices services)
{
    // Each call without a store makes a new one, so widgets that leave it out do not share a
    // module.
    if (!services.processVariables)
        services.processVariables = std::make_shared<ProcessVariableStore>();
    if (services.errorLogFile.isEmpty())
        services.errorLogFile = defaultErrorLogFile();
    if (services.projectDirectory.isEmpty())
        services.projectDirectory = QDir::currentPath();
    const QDir project(services.projectDirectory);
    if (services.textsFile.isEmpty() && project.exists(QStringLiteral("texts.json")))
        services.textsFile = project.filePath(QStringLiteral("texts.json"));
    if (services.picturesDirectory.isEmpty())
        services.picturesDirectory = project.filePath(QStringLiteral("pictures"));
    return services;
}

} // namespace quorant
