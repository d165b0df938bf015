/*
 * Starts the browser on the start page and keeps the heading in step with it. While the browser is
 * busy, timer ticks show the progress text; the first idle tick stops the timer and shows the
 * location name. A completed download writes that name too, whatever the timer is doing.
 */
#include "control/quorant.h"

#include "control/module_state.h"
#include "host/heading.h"
#include "host/trap.h"
#include "platform/browser.h"
#include "platform/timer.h"

namespace quorant {

void Quorant::startBrowser(Trap& trap)
{
    tickFailureReported_ = false;
    // A step of its own, so that navigation is still tried when the timer cannot be enabled.
    trap.step([&] { site_.browserTimer.setEnabled(true); });
    trap.step([&] { site_.browser.navigate(m_.StartPage); });
}

void Quorant::BrowserTimer_Timer()
{
    // A failure drops the rest of the tick; the next tick tries again.
    Trap trap = tickFailureReported_ ? Trap::silent() : Trap(state_.global.errors, L"BrowserTimer_Timer");
    const bool ticked = trap.step([&] {
        if (site_.browser.busy()) {
            site_.heading.setHeadingText(ProgressText);
        } else {
            site_.browserTimer.setEnabled(false);
            site_.heading.setHeadingText(site_.browser.locationName());
        }
    });
    if (!ticked)
        tickFailureReported_ = true;
}

void Quorant::WebBrowser_DownloadComplete()
{
    Trap::silent().step([&] { site_.heading.setHeadingText(site_.browser.locationName()); });
}

} // namespace quorant
