#pragma once

#include "control/module_state.h"
#include "control/quorant.h"
#include "testing/harness/placed_control.h"

#include <cstdint>
#include <iosfwd>

namespace quorant::sim {

// The "state" line of a dump: the instance's members, the shared module
// state, its timer and its children's extents as the fakes hold them
// (read without a traced call).
void writeState(std::ostream& out, std::int32_t instance, const QuorantMembers& members, const ModuleState& state,
                const harness::FakeSite& site);

} // namespace quorant::sim
