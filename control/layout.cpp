#include "control/quorant.h"

#include "control/module_state.h"
#include "host/footer.h"
#include "host/heading.h"
#include "host/trap.h"
#include "platform/browser.h"
#include "platform/container.h"
#include "services/m_global.h"

namespace quorant {

namespace {

// Design lengths in twips at 1280 x 1024 pixels, 15 twips per pixel.
constexpr float DesignWidth = 19200;
constexpr float DesignHeight = 15360;
constexpr float FooterTop = 13740;
constexpr float FooterHeight = 1620;
constexpr float HeaderHeight = 1560;
constexpr float BrowserTop = 2235;
constexpr float GapAboveFooter = 45;

} // namespace

void Quorant::sizeControl(Trap& trap)
{
    const ResolutionState& r = state_.global.resolution;
    trap.step([&] { site_.container.setHeight(r.FactorY * DesignHeight); });
    trap.step([&] { site_.container.setWidth(r.FactorX * DesignWidth); });
}

void Quorant::placeChildren(Trap& trap)
{
    const ResolutionState& r = state_.global.resolution;
    Placement footer;
    footer.NewHeight = r.FactorY * FooterHeight;
    footer.NewTop = r.FactorY * FooterTop;
    footer.NewWidth = r.FactorX * DesignWidth;
    Placement header;
    header.NewHeight = r.FactorY * HeaderHeight;
    header.NewWidth = r.FactorX * DesignWidth;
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
    trap.step([&] { browser.putProperty(property::Width, Variant::r4(r.FactorX * DesignWidth)); });
    trap.step([&] {
        // Both tops as the container holds them now, not as just set.
        const float footerTop = site_.footer.getProperty(property::Top).toFloat();
        const float browserTop = browser.getProperty(property::Top).toFloat();
        browser.putProperty(property::Height, Variant::r4(footerTop - browserTop - r.FactorY * GapAboveFooter));
    });
}

} // namespace quorant
