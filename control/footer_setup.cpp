/*
 * Fills the footer in two passes over buttons 1 to 10. The first reads switches and pictures from
 * the INI file into m_.FooterButtons and sets the text numbers; the second, run once the file is
 * closed, hands pictures and activation to the footer from that table. The exit button is set
 * last, whatever the file says. The machine number and component name in m_ must already be known.
 */
#include "control/quorant.h"

#include "control/catalogue_rules.h"
#include "control/module_state.h"
#include "host/catalogue_names.h"
#include "host/failure.h"
#include "host/footer.h"
#include "host/trap.h"
#include "ini/m_service.h"
#include "platform/container.h"

#include <limits>

namespace quorant {

namespace {

// The int argument holds the full product or sum, so the range is tested before narrowing: 32768
// throws Overflow instead of becoming negative.
std::int16_t checked16(int value)
{
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw Failure::runtime(errors::Overflow);
    return static_cast<std::int16_t>(value);
}

// 1000 + 100 x machine + button in 16-bit arithmetic, in that order.
std::int16_t textNumber(std::int16_t machine, std::int16_t button)
{
    // Machine 2, button 3 gives 200, 1200, 1203. Machine 317 still fits with button 10 (32710);
    // 318 fails at the next line with 32800.
    const std::int16_t hundreds = checked16(machine * 100);
    const std::int16_t base = checked16(hundreds + 1000);
    return checked16(base + button);
}

} // namespace

void Quorant::setUpFooter(Trap& trap)
{
    MService ini(state_.ini);
    Footer& footer = site_.footer;
    using namespace catalogue;
    const std::wstring section = machineSection(m_.MachineNumber);

    trap.step([&] { ini.OpenIni(iniFileName(m_.OcxName), true, false); });
    for (std::int16_t n = 1; n <= IniButtons; ++n) {
        FooterButton& button = m_.FooterButtons[static_cast<std::size_t>(n - 1)];
        const std::wstring entry = buttonEntry(n);
        trap.step([&] { button.Active = ini.InputIniBoolean(section, entry, false); });
        if (trap.test([&] { return button.Active; }))
            trap.step([&] { button.Picture = ini.InputIniString(std::wstring(FooterSection), entry, true); });
        // Inactive buttons get their number too. It is computed inside the step, so an overflow is
        // trapped for this button alone.
        trap.step([&] { footer.putButtonTextIndex(static_cast<std::uint8_t>(n), textNumber(m_.MachineNumber, n)); });
    }
    trap.step([&] { ini.CloseIni(); });

    trap.step([&] { site_.container.setAutoRedraw(true); });
    trap.step([&] { site_.container.setAutoRedraw(false); });

    for (std::uint8_t n = 1; n <= IniButtons; ++n) {
        const FooterButton& button = m_.FooterButtons[n - 1u];
        if (!trap.test([&] { return button.Active; }))
            continue;
        std::wstring picture;
        trap.step([&] { picture = footerPictureName(button.Picture); });
        // A name made of spaces alone is empty by now, and its button stays off although its
        // switch is on.
        if (trap.test([&] { return !picture.empty(); })) {
            trap.step([&] { footer.putButtonPicture(n, picture); });
            trap.step([&] { footer.putButtonActive(n, true); });
        }
    }
    trap.step([&] {
        footer.putButtonPicture(Footer::ExitButton, catalogue::exitPicture(state_.global.resolution.ResolutionText));
    });
    trap.step([&] { footer.putButtonActive(Footer::ExitButton, true); });
}

} // namespace quorant
