#pragma once

#include "standin/json_checks.h"
#include "testing/fake/fake_world.h"

namespace quorant::sim {

// Lays the world keys of a scenario (every top-level key but "events") over
// the world as it stands: an object-valued key is merged one level deep,
// entry by entry (a later entry replaces the one of the same name); every
// other key replaces the value it had. Validates strictly, so a patch that
// throws JsonFault may have changed the world part-way.
void mergeWorld(const Json::object_t& patch, fake::FakeWorld& world, const JsonPath& at);

} // namespace quorant::sim
