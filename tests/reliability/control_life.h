#pragma once

#include "control/quorant.h"
#include "testing/harness/loaded_module.h"
#include "testing/harness/placed_control.h"
#include "tracing_stream.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorant::reliability {

// One report as it left the component: to the error-report component
// ("report" in the trace) or, when no component took it, to the fallback
// stream. Both carry the same values.
struct Report {
    std::string proc;
    double number = 0;
    std::string description;
    bool toFallback = false;
};

// The real control in the scripted fakes, driven through whole lives.
// Reports that no component takes are traced too, as "fallback" lines,
// in their place among the calls.
class ControlLife {
public:
    // fileSystem replaces the fake one (the POSIX adapter, say).
    explicit ControlLife(fake::FakeWorld world = {}, FileSystem* fileSystem = nullptr);
    ControlLife(const ControlLife&) = delete;
    ControlLife& operator=(const ControlLife&) = delete;

    fake::FakeWorld& world() noexcept { return world_; }
    ModuleState& state() noexcept { return loaded_.state(); }
    Quorant& control(int instance = 1);
    harness::FakeSite& site(int instance = 1);

    // Each handler, with an event line in the trace before it as the
    // simulator writes one.
    void initialize(int instance = 1);
    void show(int instance = 1);
    // Ticks while the timer is on, at most maxTicks; the number of ticks.
    int ticks(int instance = 1, int maxTicks = 20);
    void downloadComplete(int instance = 1);
    void button(std::int16_t number, int instance = 1);
    void terminate(int instance = 1);

    // A whole life of the instance (harness::liveWholeLife), traced.
    void fullLife(int instance = 1);

    const std::vector<fake::TraceRecord>& trace() const noexcept { return log_.records(); }
    std::vector<fake::TraceRecord> calls(const std::string& call) const;
    // Every report in the order made, wherever it went.
    std::vector<Report> reports() const;

    // Where a failed call was not followed by exactly one report, or a
    // silent handler reported: one line each; empty when all is well.
    std::vector<std::string> unreportedFailures() const;

    // Whether a further instance, in the same module state and world, still
    // starts, navigates, follows the browser and carries out commands.
    // Empty when it does; otherwise what it missed.
    std::string checkStillWorking();

private:
    using Instance = harness::PlacedControl;
    Instance& instance(int number);
    void event(const std::string& name, int instance);

    fake::FakeWorld world_;
    fake::TraceLog log_;
    TracingStream fallback_;
    harness::LoadedModule loaded_;
    std::map<int, std::unique_ptr<Instance>> instances_;
};

} // namespace quorant::reliability
