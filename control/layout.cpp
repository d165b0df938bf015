/*
 * Sizes the container and places its children by scaling the design measures with the shared
 * resolution's FactorX and FactorY. Those factors must be known first, so UserControl_Initialize
 * calls HoleAufloesung before any of this. The browser comes after the other children because its
 * height is worked out from the footer's position.
 */
#include "control/quorant.h"

#include "control/module_state.h"
#include "host/design.h"
#include "host/footer.h"
#include "host/heading.h"
#include "host/trap.h"
#include "platform/browser.h"
#include "platform/container.h"
#include "services/m_global.h"

namespace quorant {

namespace {

// Where the layout puts what the design form does not say, in twips.
constexpr float BrowserTop = 2235;
// Scaled by FactorY where it is used, like BrowserTop.
constexpr float GapAboveFooter = 45;

} // namespace

// Also runs on every resize, where it sets the container back to the scaled design size without
// moving the children.
void Quorant::sizeControl(Trap& trap)
{
    const ResolutionState& r = state_.global.resolution;
    trap.step([&] { site_.container.setHeight(r.FactorY * design::FormHeight); });
    trap.step([&] { site_.container.setWidth(r.FactorX * design::FormWidth); });
}

void Quorant::placeChildren(Trap& trap)
{
    const ResolutionState& r = state_.global.resolution;
    Placement footer;
    footer.NewHeight = r.FactorY * design::Footer.Height;
    footer.NewTop = r.FactorY * design::Footer.Top;
    footer.NewWidth = r.FactorX * design::FormWidth;
    Placement header;
    header.NewHeight = r.FactorY * design::Header.Height;
    header.NewWidth = r.FactorX * design::FormWidth;
    Placement heading;
    heading.ScaleFont = true;

    trap.step([&] { PosObjekt(state_.global.errors, state_.global.resolution, site_.footer, footer); });
    trap.step([&] { PosObjekt(state_.global.errors, state_.global.resolution, site_.header, header); });
    trap.step([&] { PosObjekt(state_.global.errors, state_.global.resolution, site_.heading, heading); });
}

void Quorant::placeBrowser(Trap& trap)
{
    const ResolutionState& r = state_.global.resolution;
    Browser& browser = site_.browser;
    trap.step([&] { browser.putProperty(property::Left, Variant::r4(0)); });
    trap.step([&] { browser.putProperty(property::Top, Variant::r4(r.FactorY * BrowserTop)); });
    trap.step([&] { browser.putProperty(property::Width, Variant::r4(r.FactorX * design::FormWidth)); });
    // The browser fills the space down to the footer, less the gap. With FactorY 1, a footer top
    // of 9000 and a browser top of 2235, the height is 9000 - 2235 - 45 = 6720. The reads share
    // one step with the write, so a failed read leaves the height untouched.
    trap.step([&] {
        // Both tops as the container holds them now, not as just set.
        const float footerTop = site_.footer.getProperty(property::Top).toFloat();
        const float browserTop = browser.getProperty(property::Top).toFloat();
        browser.putProperty(property::Height, Variant::r4(footerTop - browserTop - r.FactorY * GapAboveFooter));
    });
}

} // namespace quorant
