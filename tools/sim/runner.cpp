/*
 * Plays the events of a scenario one at a time on the simulated host. run logs the event, then
 * unloads the module, changes the world or passes the event to an instance's control, and at the
 * end writes out what log_ has collected. The instances and the loaded module work on the same
 * world_ and log_, which are declared before them in the class so that they are built first and
 * destroyed last.
 */
#include "tools/sim/runner.h"

#include "tools/sim/json_lines.h"
#include "tools/sim/state_dump.h"
#include "tools/sim/world_merge.h"

#include <ostream>

namespace quorant::sim {

Simulation::Simulation(fake::FakeWorld world, std::ostream& trace, std::ostream& reportFallback)
    : world_(std::move(world)), loaded_(world_, log_, reportFallback), trace_(trace)
{
}

// Whatever the component still holds is released as the process ends; the
// trace has ended with the last event.
Simulation::~Simulation() = default;

void Simulation::run(const Event& event)
{
    // Logged before anything happens, so that in the trace the calls an event causes follow it.
    log_.add({"event", {{"event", event.name}, {"instance", std::int64_t{event.instance}}}});
    // Unload and update are handled without calling instance(), which would create the instance
    // they name.
    switch (event.kind) {
    case EventKind::Unload: unload(); break;
    case EventKind::Update: mergeWorld(event.world, world_, JsonPath()); break;
    default: dispatch(event, instance(event.instance)); break;
    }
    writeTrace();
}

Simulation::Instance& Simulation::instance(std::int32_t number)
{
    // operator[] puts an empty pointer under a new number, which is how the first use is noticed.
    std::unique_ptr<Instance>& slot = instances_[number];
    if (!slot)
        slot = std::make_unique<Instance>(loaded_.state(), world_, log_);
    return *slot;
}

void Simulation::dispatch(const Event& event, Instance& target)
{
    Quorant& control = target.control;
    switch (event.kind) {
    case EventKind::Initialize: control.UserControl_Initialize(); break;
    case EventKind::Show: control.UserControl_Show(); break;
    case EventKind::Resize: control.UserControl_Resize(); break;
    case EventKind::Terminate: control.UserControl_Terminate(); break;
    case EventKind::Tick:
        // With the timer disabled a tick makes no call on the control; the trace then shows just
        // the event.
        if (target.site.timer.isEnabled())
            control.BrowserTimer_Timer();
        break;
    case EventKind::DownloadComplete: control.WebBrowser_DownloadComplete(); break;
    case EventKind::Button: control.Fusszeile_ButtonPressed(event.number); break;
    case EventKind::Dump:
        // The state goes straight to trace_, past the log, so the waiting records must be written
        // first or the dump would appear ahead of its own event.
        writeTrace();
        writeState(trace_, event.instance, control.members(), loaded_.state(), target.site);
        break;
    // run has already dealt with these two; they are listed so that the switch names every kind.
    case EventKind::Unload:
    case EventKind::Update: break;
    }
}

void Simulation::unload()
{
    // The instances go first: they use the module state.
    instances_.clear();
    loaded_.reload();
}

void Simulation::writeTrace()
{
    for (const fake::TraceRecord& record : log_.take())
        fake::writeJsonLine(trace_, record);
    // Flushed after each event, so that the trace up to there is out even if a later event ends
    // the process.
    trace_.flush();
}

} // namespace quorant::sim
