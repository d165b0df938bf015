/*
 * Builds the shared state; global must be constructed before ini, which takes global.errors.
 */
#include "control/module_state.h"

namespace quorant {

ModuleState::ModuleState(const ProcessPlatform& s)
    : platform(s), global(s.factory, s.screen, s.moduleInfo, s.reportFallback),
      ini(s.factory, s.fileSystem, s.messageBox, global.errors)
{
}

} // namespace quorant
