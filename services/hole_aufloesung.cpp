/*
 * Works out how far the layout must shrink for the running screen and leaves the result in
 * state.resolution. The order matters: the design height and the bounded screen width must stand
 * before the factors are divided. Each step is trapped on its own, and an assignment that fails
 * leaves its field at the value it had before.
 */
#include "services/m_global.h"

#include "host/trap.h"
#include "services/m_global_state.h"

#include <quorant/process_variable_names.h>

namespace quorant {

namespace {

// Gives 0 for a width outside the table; as DesignLines, that 0 makes the FactorY step fail with
// DivisionByZero.
std::int16_t linesOf(std::int16_t width)
{
    switch (width) {
    case 800: return 600;
    case 1024: return 768;
    case 1280: return 1024;
    default: return 0;
    }
}

double divide(double dividend, double divisor)
{
    if (divisor == 0)
        throw Failure::runtime(errors::DivisionByZero);
    return dividend / divisor;
}

} // namespace

void HoleAufloesung(MGlobalState& state, std::int16_t DesignResolution)
{
    Trap trap(state.errors, L"HoleAufloesung");
    ResolutionState& r = state.resolution;
    std::int16_t DesignLines = 0;

    trap.step([&] { DesignLines = linesOf(DesignResolution); });
    trap.step([&] { r.ScreenResolution = state.processVariables().read(processvar::Resolution).toInt16(); });
    trap.step([&] {
        // Keeps FactorX from going above 1: with a design width of 1280, both 1920 and 640 become
        // 1280.
        if (r.ScreenResolution > DesignResolution || r.ScreenResolution < 800)
            r.ScreenResolution = DesignResolution;
    });
    trap.step([&] { r.ResolutionText = std::to_wstring(r.ScreenResolution); });
    trap.step([&] { r.ScreenTwipsPerPixelX = state.screen.twipsPerPixelX(); });
    trap.step([&] { r.ScreenTwipsPerPixelY = state.screen.twipsPerPixelY(); });
    // On a design width of 1280, a screen of 1024 gives FactorX 0.8 and FactorY 768 / 1024 = 0.75;
    // one of 1152 gives 0.9 and 864 / 1024 = 0.84375.
    trap.step([&] { r.FactorX = static_cast<float>(divide(r.ScreenResolution, DesignResolution)); });
    trap.step([&] {
        switch (r.ScreenResolution) {
        case 800:
        case 1024:
        case 1280: r.FactorY = static_cast<float>(divide(linesOf(r.ScreenResolution), DesignLines)); break;
        default:
            // A width between the supported ones: take the screen as 4:3, the
            // shape of 800 x 600 and 1024 x 768, so the control fits on it.
            r.FactorY = static_cast<float>(divide(r.ScreenResolution * 3.0 / 4.0, DesignLines));
            break;
        }
    });
    trap.step([&] { r.ArabicClient = state.processVariables().read(processvar::ArabicClient).toBool(); });
}

} // namespace quorant
