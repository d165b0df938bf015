#pragma once

#include "standin/json_checks.h"
#include "testing/fake/fake_world.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorant::sim {

enum class EventKind { Initialize, Show, Resize, Terminate, Tick, DownloadComplete, Button, Dump, Unload, Update };

struct Event {
    EventKind kind = EventKind::Initialize;
    std::string name;
    std::int32_t instance = 1;
    std::int16_t number = 0; // button
    Json::object_t world;    // update: checked already, merged when the event runs
};

struct Scenario {
    fake::FakeWorld world;
    std::vector<Event> events;
};

// Text that is not JSON at all; what() says where.
class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and checks the whole scenario, updates included, before anything
// runs. Throws JsonSyntaxError or JsonFault.
Scenario parseScenario(std::string_view text);

} // namespace quorant::sim
