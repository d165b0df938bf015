/*
 * Fills one settings object with paths resolved against the given demo folder, the error log path
 * as passed in, and process variables read from disk at once.
 */
#include "tests/reliability/demo_services.h"

#include <quorant/process_variable_store.h>

namespace quorant::reliability {

QuorantSettings demoSettings(const QDir& demo, const QString& errorLog)
{
    QuorantSettings services;
    services.setProjectDirectory(demo.absoluteFilePath(QStringLiteral("panel")));
    services.setTextsFile(demo.absoluteFilePath(QStringLiteral("panel/texts.json")));
    services.setPicturesDirectory(demo.absoluteFilePath(QStringLiteral("panel/pictures")));
    services.setDrive(QLatin1Char('D'), demo.absoluteFilePath(QStringLiteral("drives/D")));
    services.setErrorLogFile(errorLog);
    std::string error;
    // value() needs a successful read, so this is the step that depends on the demo folder's
    // contents; absoluteFilePath above only builds names without checking they exist.
    services.setProcessVariables(std::make_shared<ProcessVariableStore>(
        readVariablesFile(demo.absoluteFilePath(QStringLiteral("panel/variables/machine1.json")).toStdString(), error)
            .value()));
    return services;
}

} // namespace quorant::reliability
