// The control's own cost in the simulated host (the simulator's fakes,
// whose tracing is included; the trace is dropped, not written): create
// and UserControl_Initialize, UserControl_Show, UserControl_Terminate, on
// a machine INI file of 5000 lines, the most the reader takes.
//
// The footer set-up makes twenty lookups, each scanning the file from its
// first line: "SectionsFirst" puts the sections the control reads at the
// top of the file, "SectionsLast" at its end, after 4990 other lines (the
// slowest file of that size). "TenLines" is the demo-sized file.

#include "control/quorant.h"
#include "testing/harness/good_world.h"
#include "testing/harness/loaded_module.h"
#include "testing/harness/placed_control.h"

#include <benchmark/benchmark.h>

#include <clocale>
#include <ostream>
#include <sstream>
#include <string>

namespace quorant::bench {
namespace {

const std::string Sections = harness::goodIniText();
constexpr int SectionLines = 10;

std::string otherLines(int count)
{
    std::string text;
    for (int n = 1; n <= count; ++n) {
        if (n % 50 == 1)
            text += "[Section" + std::to_string(n / 50) + "]\r\n";
        else
            text += "Entry" + std::to_string(n) + "=a value of some length, " + std::to_string(n) + "\r\n";
    }
    return text;
}

enum class Layout { TenLines, SectionsFirst, SectionsLast };

std::string iniText(Layout layout)
{
    switch (layout) {
    case Layout::TenLines: return Sections;
    case Layout::SectionsFirst: return Sections + otherLines(5000 - SectionLines);
    case Layout::SectionsLast: return otherLines(5000 - SectionLines) + Sections;
    }
    return {};
}

// The good world with the chosen INI file and a browser that is idle at
// once.
fake::FakeWorld benchWorld(Layout layout)
{
    fake::FakeWorld w = harness::goodWorld();
    w.files[harness::IniFile] = {iniText(layout), false, false};
    w.browser = {};
    return w;
}

// The loaded component, kept across the lives as on a panel.
struct Component {
    explicit Component(Layout layout) : world(benchWorld(layout)) {}
    fake::FakeWorld world;
    fake::TraceLog log;
    std::ostringstream fallback;
    harness::LoadedModule loaded{world, log, fallback};

    void dropTrace() { benchmark::DoNotOptimize(log.take()); }
};

void BM_CreateShowTerminate(benchmark::State& state, Layout layout)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    Component component(layout);
    for (auto _ : state) {
        harness::FakeSite site(component.world, component.log);
        Quorant control(component.loaded.state(), site.site());
        control.UserControl_Initialize();
        control.UserControl_Show();
        control.UserControl_Terminate();
        benchmark::DoNotOptimize(control.members().FooterButtons);
        component.dropTrace();
    }
}

// One show of a created instance: the INI file read and the footer set up.
void BM_Show(benchmark::State& state, Layout layout)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    Component component(layout);
    harness::FakeSite site(component.world, component.log);
    Quorant control(component.loaded.state(), site.site());
    control.UserControl_Initialize();
    for (auto _ : state) {
        control.UserControl_Show();
        benchmark::DoNotOptimize(control.members().FooterButtons);
        component.dropTrace();
    }
    control.UserControl_Terminate();
}

BENCHMARK_CAPTURE(BM_CreateShowTerminate, TenLines, Layout::TenLines)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CreateShowTerminate, SectionsFirst, Layout::SectionsFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CreateShowTerminate, SectionsLast, Layout::SectionsLast)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Show, SectionsFirst, Layout::SectionsFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Show, SectionsLast, Layout::SectionsLast)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorant::bench
