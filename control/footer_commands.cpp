/*
 * Turns a footer button number into a browser command. Numbers without a case here do nothing, and
 * the commands change no member of the control.
 */
#include "control/quorant.h"

#include "host/footer.h"
#include "host/heading.h"
#include "host/trap.h"
#include "platform/browser.h"
#include "platform/timer.h"

namespace quorant {

void Quorant::Fusszeile_ButtonPressed(std::int16_t ButtonNumber)
{
    // Refused commands (no earlier page, say) are dropped without a report.
    Trap trap = Trap::silent();
    Browser& browser = site_.browser;
    switch (ButtonNumber) {
    case Footer::BackButton: trap.step([&] { browser.goBack(); }); break;
    case Footer::ForwardButton: trap.step([&] { browser.goForward(); }); break;
    case Footer::StopButton:
        // The timer goes off first, so that no later tick puts the progress text over the location
        // name. Each step runs even if the one before it failed.
        trap.step([&] { site_.browserTimer.setEnabled(false); });
        trap.step([&] { browser.stop(); });
        trap.step([&] { site_.heading.setHeadingText(browser.locationName()); });
        break;
    case Footer::RefreshButton: trap.step([&] { browser.refresh(); }); break;
    default: break;
    }
}

} // namespace quorant
