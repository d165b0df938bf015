#pragma once

#include "testing/harness/placed_control.h"

#include <cstdint>

namespace quorant::harness {

// The buttons a whole life presses: the four commands, the exit button and
// numbers that carry no command.
inline constexpr std::int16_t WholeLifeButtons[] = {5, 6, 7, 8, 11, 0, 12, -1};

// A whole life of the control: initialize, show, ticks while the timer is on,
// a completed download, every kind of button, a second show with its ticks,
// and terminate. Life has the six steps; it may trace each one before it.
template <typename Life> void liveWholeLife(Life&& life)
{
    life.initialize();
    life.show();
    life.ticks();
    life.downloadComplete();
    for (const std::int16_t button : WholeLifeButtons)
        life.button(button);
    life.show();
    life.ticks();
    life.terminate();
}

// The steps straight on a placed control, at most maxTicks ticks at a time.
struct PlacedLife {
    PlacedControl& placed;
    int maxTicks = 20;

    void initialize() { placed.control.UserControl_Initialize(); }
    void show() { placed.control.UserControl_Show(); }
    void ticks()
    {
        for (int tick = 0; tick < maxTicks && placed.site.timer.isEnabled(); ++tick)
            placed.control.BrowserTimer_Timer();
    }
    void downloadComplete() { placed.control.WebBrowser_DownloadComplete(); }
    void button(std::int16_t number) { placed.control.Fusszeile_ButtonPressed(number); }
    void terminate() { placed.control.UserControl_Terminate(); }
};

} // namespace quorant::harness
