// quorant-sim: runs the control in a scripted host and prints every call it
// makes, one JSON object a line.

#include "tools/sim/runner.h"
#include "tools/sim/scenario.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Also the exit status for a wrong number of arguments.
constexpr int ScenarioFault = 2;

constexpr const char* Usage = R"(usage: quorant-sim SCENARIO.json

Runs the control in a simulated host scripted by SCENARIO.json and prints
every call it makes on that host, one JSON object a line, on standard output.
Exit status 0 when the scenario ran, 2 when it cannot be read or is not valid
(one line on standard error: FILE: $.path: fault). See docs/simulator.md.
)";

// An empty file counts as read and gives empty text; it is the parser that then refuses it.
bool readFile(const char* path, std::string& text)
{
    // Binary mode hands the bytes on unchanged, so line ends are not translated before parsing.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return !in.bad();
}

} // namespace

int main(int argc, char** argv)
{
    // The simulation's code page is UTF-8; case rules follow the locale.
    std::setlocale(LC_ALL, "C.UTF-8");

    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << Usage;
        return 0;
    }
    // The same text as for --help, but on standard error, so that standard output carries nothing
    // but the trace when a script calls this wrongly.
    if (argc != 2) {
        std::cerr << Usage;
        return ScenarioFault;
    }

    const char* file = argv[1];
    std::string text;
    if (!readFile(file, text)) {
        std::cerr << file << ": cannot be read: " << std::strerror(errno) << '\n';
        return ScenarioFault;
    }
    // Parsed as a whole before a Simulation exists: a faulty scenario leaves standard output empty
    // instead of half a trace.
    quorant::sim::Scenario scenario;
    try {
        scenario = quorant::sim::parseScenario(text);
    } catch (const std::exception& fault) {
        std::cerr << file << ": " << fault.what() << '\n';
        return ScenarioFault;
    }

    // Only the world is moved out of the scenario; its events stay in place for the loop below,
    // which runs them in the order listed.
    quorant::sim::Simulation simulation(std::move(scenario.world), std::cout, std::cerr);
    for (const quorant::sim::Event& event : scenario.events)
        simulation.run(event);
    return 0;
}
