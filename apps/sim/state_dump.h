#pragma once

#include "control/quorant.h"
#include "platform/fake/fake_site.h"
#include "services/module_state.h"

#include <cstdint>
#include <iosfwd>

namespace quorant::sim {

// The "state" line of a dump: the instance's members, the shared module
// state, its timer and its children's extents as the fakes hold them
// (read without a traced call).
void writeState(std::ostream& out, std::int32_t instance, const QuorantMembers& members, const ModuleState& state,
                const fake::FakeSite& site);

} // namespace quorant::sim
