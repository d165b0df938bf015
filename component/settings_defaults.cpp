#include "component/settings_defaults.h"

#include <QDir>

namespace quorant {

QString defaultErrorLogFile()
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value does not count, as the XDG rules say.
    if (!QDir::isAbsolutePath(stateHome)) {
        const QString home = qEnvironmentVariable("HOME");
        stateHome = home.isEmpty() ? QDir::tempPath() : home + QStringLiteral("/.local/state");
    }
    return stateHome + QStringLiteral("/quorant/errors.log");
}

QuorantSettings withDefaults(QuorantSettings settings)
{
    if (!settings.processVariables())
        settings.setProcessVariables(std::make_shared<ProcessVariableStore>());
    if (settings.errorLogFile().isEmpty())
        settings.setErrorLogFile(defaultErrorLogFile());
    if (settings.projectDirectory().isEmpty())
        settings.setProjectDirectory(QDir::currentPath());
    const QDir project(settings.projectDirectory());
    if (settings.textsFile().isEmpty() && project.exists(QStringLiteral("texts.json")))
        settings.setTextsFile(project.filePath(QStringLiteral("texts.json")));
    if (settings.picturesDirectory().isEmpty())
        settings.setPicturesDirectory(project.filePath(QStringLiteral("pictures")));
    if (settings.componentName().isEmpty())
        settings.setComponentName(QStringLiteral("Quorant"));
    return settings;
}

} // namespace quorant
