// The control's own cost in the simulated host (the simulator's fakes,
// whose tracing is included; the trace is dropped, not written): create
// and UserControl_Initialize, UserControl_Show, UserControl_Terminate, on
// machine INI files of every shape the INI benchmark reads, of the demo's
// size (36 lines) and of the most the reader takes (5000 lines).

#include "bench/ini_files/ini_shapes.h"
#include "control/quorant.h"
#include "testing/harness/good_world.h"
#include "testing/harness/loaded_module.h"
#include "testing/harness/placed_control.h"
#include <quorant/process_variable_names.h>

#include <benchmark/benchmark.h>

#include <clocale>
#include <ostream>
#include <sstream>
#include <string>

namespace quorant::bench {
namespace {

// The good world, serving machine 3 with the chosen INI file, and a browser
// that is idle at once.
fake::FakeWorld benchWorld(IniShape shape, int lineCount)
{
    fake::FakeWorld w = harness::goodWorld();
    w.processVariables[processvar::MachineNumber] = {Variant::i2(MachineNumber), {}};
    w.processVariables[processvar::MachineCount] = {Variant::i2(MachineNumber), {}};
    w.processVariables[processvar::machineDesignation(MachineNumber)] = {Variant::string(L"Press 4711"), {}};
    w.files[harness::IniFile] = {machineIniText(shape, lineCount), false, false};
    w.browser = {};
    return w;
}

// The loaded component, kept across the lives as on a panel.
struct Component {
    Component(IniShape shape, int lineCount) : world(benchWorld(shape, lineCount)) {}
    fake::FakeWorld world;
    fake::TraceLog log;
    std::ostringstream fallback;
    harness::LoadedModule loaded{world, log, fallback};

    void dropTrace() { benchmark::DoNotOptimize(log.take()); }
};

void CreateShowTerminate(benchmark::State& state, IniShape shape)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    Component component(shape, static_cast<int>(state.range(0)));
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
void Show(benchmark::State& state, IniShape shape)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    Component component(shape, static_cast<int>(state.range(0)));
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

// Each as Name/Shape/lines.
bool registerLives()
{
    for (const IniShape shape : AllShapes) {
        const std::string suffix = "/" + std::string(shapeName(shape));
        benchmark::RegisterBenchmark(("CreateShowTerminate" + suffix).c_str(), CreateShowTerminate, shape)
            ->Arg(LineCounts.front())
            ->Arg(LineCounts.back())
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Show" + suffix).c_str(), Show, shape)
            ->Arg(LineCounts.back())
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}

[[maybe_unused]] const bool livesRegistered = registerLives();

} // namespace
} // namespace quorant::bench
