/*
 * Fills state.resolution step by step, each step run through the Trap. The order matters: the
 * screen width is read and corrected first, because the text and both layout factors are worked
 * out from it.
 */
#include "services/m_global.h"

#include "host/design.h"
#include "host/trap.h"
#include "services/m_global_state.h"

#include <quorant/process_variable_names.h>

namespace quorant {

namespace {

// A floating-point division by zero would go on with infinity or NaN; this raises a runtime
// failure instead.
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

    trap.step([&] { DesignLines = design::linesOf(DesignResolution); });
    trap.step([&] { r.ScreenResolution = state.processVariables().read(processvar::Resolution).toInt16(); });
    // A width above the design or below the last one in design::Screens is replaced by the design
    // width: 1920 against a design of 1280 becomes 1280, and FactorX is 1.
    trap.step([&] {
        if (r.ScreenResolution > DesignResolution || r.ScreenResolution < design::Screens.back().Width)
            r.ScreenResolution = DesignResolution;
    });
    trap.step([&] { r.ResolutionText = std::to_wstring(r.ScreenResolution); });
    trap.step([&] { r.ScreenTwipsPerPixelX = state.screen.twipsPerPixelX(); });
    trap.step([&] { r.ScreenTwipsPerPixelY = state.screen.twipsPerPixelY(); });
    trap.step([&] { r.FactorX = static_cast<float>(divide(r.ScreenResolution, DesignResolution)); });
    // A width of 1152 for which linesOf gives 0 counts as 864 lines; against 1024 design lines
    // FactorY is 0.84375.
    trap.step([&] {
        if (const std::int16_t lines = design::linesOf(r.ScreenResolution); lines != 0)
            r.FactorY = static_cast<float>(divide(lines, DesignLines));
        else
            // A width between the supported ones: take the screen as 4:3, the
            // shape of 800 x 600 and 1024 x 768, so the control fits on it.
            r.FactorY = static_cast<float>(divide(r.ScreenResolution * 3.0 / 4.0, DesignLines));
    });
    trap.step([&] { r.ArabicClient = state.processVariables().read(processvar::ArabicClient).toBool(); });
}

} // namespace quorant
