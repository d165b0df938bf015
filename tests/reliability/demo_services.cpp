/*
 * Resolves the demo installation's files and folders against the given demo folder and loads its
 * process variables, yielding ready settings for a view.
 */
#include "tests/reliability/demo_services.h"

#include <quorant/process_variable_store.h>

namespace quorant::reliability {

QuorantSettings demoSettings(const QDir& demo, const QString& errorLog)
{
    QuorantSettings services;
    services.projectDirectory = demo.absoluteFilePath(QStringLiteral("panel"));
    services.textsFile = demo.absoluteFilePath(QStringLiteral("panel/texts.json"));
    services.picturesDirectory = demo.absoluteFilePath(QStringLiteral("panel/pictures"));
    services.drives[QLatin1Char('D')] = demo.absoluteFilePath(QStringLiteral("drives/D"));
    // Taken as given, not resolved against the demo folder as the paths above are.
    services.errorLogFile = errorLog;
    services.processVariables = std::make_shared<ProcessVariableStore>(
        readVariablesFile(demo.absoluteFilePath(QStringLiteral("panel/variables/machine1.json")).toStdString()));
    return services;
}

} // namespace quorant::reliability
