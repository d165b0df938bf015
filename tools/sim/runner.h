#pragma once

#include "control/quorant.h"
#include "testing/harness/loaded_module.h"
#include "testing/harness/placed_control.h"
#include "tools/sim/scenario.h"

#include <iosfwd>
#include <map>
#include <memory>

namespace quorant::sim {

// The control in the simulated host. Each instance has its own container,
// children and timer; all share the module-level fakes and the module
// state. An instance comes into being at the first event that names it,
// without a call on the control (initialize is what runs
// UserControl_Initialize), and lives until the component is unloaded.
class Simulation {
public:
    // Every call goes to trace as one JSON line; reports that no error-report
    // component takes go to reportFallback.
    Simulation(fake::FakeWorld world, std::ostream& trace, std::ostream& reportFallback);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    ~Simulation();

    void run(const Event& event);

private:
    using Instance = harness::PlacedControl;

    Instance& instance(std::int32_t number);
    void dispatch(const Event& event, Instance& target);
    void unload();
    void writeTrace();

    fake::FakeWorld world_;
    fake::TraceLog log_;
    harness::LoadedModule loaded_;
    std::ostream& trace_;
    std::map<std::int32_t, std::unique_ptr<Instance>> instances_;
};

} // namespace quorant::sim
