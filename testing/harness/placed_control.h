#pragma once

#include "control/quorant.h"
#include "testing/fake/fake_children.h"
#include "testing/fake/fake_container.h"
#include "testing/fake/fake_timer.h"

namespace quorant::harness {

// Everything one control instance is placed in, each piece at its
// design-time state.
struct FakeSite {
    FakeSite(const fake::FakeWorld& world, fake::TraceLog& log)
        : container(log), header(world, log), heading(world, log), browser(world, log), footer(world, log), timer(log)
    {
    }
    FakeSite(const FakeSite&) = delete;
    FakeSite& operator=(const FakeSite&) = delete;

    ControlSite site() { return ControlSite{container, header, heading, browser, footer, timer}; }

    fake::FakeContainer container;
    fake::FakeHeader header;
    fake::FakeHeading heading;
    fake::FakeBrowser browser;
    fake::FakeFooter footer;
    fake::FakeTimer timer;
};

// A control instance of the loaded component in a fake site of its own.
struct PlacedControl {
    PlacedControl(ModuleState& state, const fake::FakeWorld& world, fake::TraceLog& log)
        : site(world, log), control(state, site.site())
    {
    }
    PlacedControl(const PlacedControl&) = delete;
    PlacedControl& operator=(const PlacedControl&) = delete;

    FakeSite site;
    Quorant control;
};

} // namespace quorant::harness
