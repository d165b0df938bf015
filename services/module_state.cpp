/*
 * Sets up the state that the control instances share and creates its two access objects
 * independently of each other, on demand.
 */
#include "services/module_state.h"

namespace quorant {

// Copies only the references in moduleServices, so the services themselves must outlive this
// object.
ModuleState::ModuleState(const ModuleServices& moduleServices)
    : services(moduleServices), errors(moduleServices.factory, moduleServices.reportFallback)
{
}

ProcessVariables& ModuleState::processVariables()
{
    if (!processVariables_)
        processVariables_ = services.factory.createProcessVariables();
    return *processVariables_;
}

PathService& ModuleState::pathService()
{
    if (!pathService_)
        pathService_ = services.factory.createPathService();
    return *pathService_;
}

} // namespace quorant
