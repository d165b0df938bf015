// quorant-soak: many lives of the control in the simulated host, one after
// the other in one loaded component, and the resident memory they leave.
//
//   quorant-soak [CYCLES] [--max-growth-percent P]
//
// Each cycle is a whole life of a new instance (harness::liveWholeLife:
// shown twice, ticked until the page is shown, a completed download, every
// kind of button, ended); the trace of its calls is written as JSON Lines to
// nowhere, as the simulator writes it to its output. One report a cycle
// (the Arabic flag is missing) keeps the error-report component coming and
// going. The resident size is read after the first 100 cycles and at the
// end; with --max-growth-percent the exit status is 1 when it grew more.

#include "control/quorant.h"
#include "testing/harness/good_world.h"
#include "testing/harness/loaded_module.h"
#include "testing/harness/placed_control.h"
#include "testing/harness/whole_life.h"
#include "tools/sim/json_lines.h"

#include <quorant/process_variable_names.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <unistd.h>

namespace {

using namespace quorant;

// Resident set size in KiB, from /proc/self/statm (pages).
long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long sizePages = 0;
    long residentPages = 0;
    statm >> sizePages >> residentPages;
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}

// Takes every character and keeps none.
class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

class Soak {
public:
    // Reports go to the component; had one none to take it, it would go to
    // nowhere as well.
    Soak() : world_(world()), trace_(&nowhere_), loaded_(world_, log_, trace_) {}

    void cycle()
    {
        harness::PlacedControl placed(loaded_.state(), world_, log_);
        harness::liveWholeLife(harness::PlacedLife{placed});
        for (const fake::TraceRecord& record : log_.take())
            fake::writeJsonLine(trace_, record);
    }

private:
    static fake::FakeWorld world()
    {
        fake::FakeWorld w = harness::goodWorld();
        w.processVariables.erase(processvar::ArabicClient);
        return w;
    }

    fake::FakeWorld world_;
    fake::TraceLog log_;
    NullBuffer nowhere_;
    std::ostream trace_;
    harness::LoadedModule loaded_;
};

struct Options {
    long cycles = 10000;
    std::optional<double> maxGrowthPercent;
};

std::optional<Options> parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--max-growth-percent" && i + 1 < argc)
            options.maxGrowthPercent = std::atof(argv[++i]);
        else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos)
            options.cycles = std::atol(arg.c_str());
        else
            return std::nullopt;
    }
    if (options.cycles < 100)
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::cerr << "usage: quorant-soak [CYCLES >= 100] [--max-growth-percent P]\n";
        return 2;
    }

    Soak soak;
    long afterFirst100 = 0;
    for (long cycle = 1; cycle <= options->cycles; ++cycle) {
        soak.cycle();
        if (cycle == 100)
            afterFirst100 = residentKiB();
    }
    const long atEnd = residentKiB();
    const double growth = 100.0 * static_cast<double>(atEnd - afterFirst100) / static_cast<double>(afterFirst100);

    std::cout << "cycles " << options->cycles << "; resident after 100 cycles " << afterFirst100 << " KiB, at the end "
              << atEnd << " KiB, growth " << growth << " %\n";
    if (options->maxGrowthPercent && growth > *options->maxGrowthPercent) {
        std::cout << "more than " << *options->maxGrowthPercent << " % growth\n";
        return 1;
    }
    return 0;
}
