#pragma once

#include "control/quorant.h"
#include "platform/fake/fake_children.h"
#include "platform/fake/fake_container.h"
#include "platform/fake/fake_timer.h"

namespace quorant::fake {

// Everything one control instance is placed in, each piece at its
// design-time state.
struct FakeSite {
    FakeSite(const FakeWorld& world, TraceLog& log)
        : container(log), header(world, log), heading(world, log), browser(world, log), footer(world, log), timer(log)
    {
    }
    FakeSite(const FakeSite&) = delete;
    FakeSite& operator=(const FakeSite&) = delete;

    ControlSite site() { return ControlSite{container, header, heading, browser, footer, timer}; }

    FakeContainer container;
    FakeHeader header;
    FakeHeading heading;
    FakeBrowser browser;
    FakeFooter footer;
    FakeTimer timer;
};

// A control instance of the loaded component in a fake site of its own.
struct PlacedControl {
    PlacedControl(ModuleState& state, const FakeWorld& world, TraceLog& log)
        : site(world, log), control(state, site.site())
    {
    }
    PlacedControl(const PlacedControl&) = delete;
    PlacedControl& operator=(const PlacedControl&) = delete;

    FakeSite site;
    Quorant control;
};

} // namespace quorant::fake
