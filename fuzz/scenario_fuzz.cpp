// Arbitrary bytes as a quorant-sim scenario: reading it gives a scenario or
// throws one of the two errors the simulator turns into exit status 2.
// A scenario that reads is then run, its trace written to nowhere, so that
// the control meets every world the format can describe. Any other
// exception escapes and counts as a finding, as do crashes, sanitizer
// reports and hangs.

#include "tools/sim/runner.h"
#include "tools/sim/scenario.h"

#include <clocale>
#include <ostream>
#include <streambuf>
#include <string_view>

namespace {

class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Long scenarios add nothing but time.
constexpr std::size_t MaxEvents = 200;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    quorant::sim::Scenario scenario;
    try {
        scenario = quorant::sim::parseScenario(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const quorant::sim::JsonSyntaxError&) {
        return 0;
    } catch (const quorant::JsonFault&) {
        return 0;
    }
    if (scenario.events.size() > MaxEvents)
        scenario.events.resize(MaxEvents);
    NullBuffer nowhere;
    std::ostream out(&nowhere);
    quorant::sim::Simulation simulation(std::move(scenario.world), out, out);
    for (const quorant::sim::Event& event : scenario.events)
        simulation.run(event);
    return 0;
}
