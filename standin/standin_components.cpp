#include "standin/standin_components.h"

#include "standin/error_log.h"
#include "standin/process_variable_access.h"
#include "standin/project_path_service.h"

#include <stdexcept>

namespace quorant {

StandInComponents::StandInComponents(StandInSettings settings, std::ostream& console)
    : settings_(std::move(settings)), console_(console)
{
    // The parameter has been moved from by now, so the test has to look at the member.
    if (!settings_.processVariables)
        throw std::invalid_argument("the stand-ins need a process-variable store");
}

std::unique_ptr<ErrorReporter> StandInComponents::createErrorReporter()
{
    return std::make_unique<ErrorLog>(settings_.errorLogFile, console_);
}

std::unique_ptr<ProcessVariables> StandInComponents::createProcessVariables()
{
    // Access objects share the one store, so a write through one is seen by the others.
    return std::make_unique<ProcessVariableAccess>(settings_.processVariables);
}

std::unique_ptr<PathService> StandInComponents::createPathService()
{
    return std::make_unique<ProjectPathService>(settings_.projectDirectory);
}

} // namespace quorant
