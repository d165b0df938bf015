#include "control/quorant.h"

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
    case 5: trap.step([&] { browser.goBack(); }); break;
    case 6: trap.step([&] { browser.goForward(); }); break;
    case 7:
        trap.step([&] { site_.browserTimer.setEnabled(false); });
        trap.step([&] { browser.stop(); });
        trap.step([&] { site_.heading.setHeadingText(browser.locationName()); });
        break;
    case 8: trap.step([&] { browser.refresh(); }); break;
    default: break;
    }
}

} // namespace quorant
