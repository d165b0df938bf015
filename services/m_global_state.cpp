/*
 * Binds the shared state to its platform services and creates the process-variable object on
 * demand.
 */
#include "services/m_global_state.h"

namespace quorant {

// errors takes the parameter, not factory_, which is declared later and so not yet bound.
MGlobalState::MGlobalState(ComponentFactory& factory, ScreenMetrics& screenMetrics, ModuleInfo& info,
                           std::ostream& reportFallback)
    : errors(factory, reportFallback), screen(screenMetrics), moduleInfo(info), factory_(factory)
{
}

ProcessVariables& MGlobalState::processVariables()
{
    if (!processVariables_)
        processVariables_ = factory_.createProcessVariables();
    return *processVariables_;
}

} // namespace quorant
