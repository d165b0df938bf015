/*
 * Drives PosObjekt, which places a control and can scale its font, against fake controls. A test
 * scripts the fake world, fills the resolution state through at(), passes a Placement and then
 * checks the outcome. Extents are read back from the control, while the order of puts and the
 * failures come from the shared trace. Tests that look at single puts empty the trace with take()
 * just before the call, because earlier records would otherwise come first.
 */
#include "services/m_global.h"
#include "testing/harness/module_fixture.h"
#include "testing/harness/placed_control.h"

namespace quorant::tests {

using harness::ModuleFixture;
namespace {

class PosObjektTest : public ModuleFixture {
protected:
    // Writes the resolution state directly after a load, so these tests do not depend on
    // HoleAufloesung or on process variables.
    MGlobalState& at(std::int16_t screen, float factorX, float factorY, float twipsPerPixel = 15)
    {
        MGlobalState& state = load();
        state.resolution.ScreenResolution = screen;
        state.resolution.FactorX = factorX;
        state.resolution.FactorY = factorY;
        state.resolution.ScreenTwipsPerPixelX = twipsPerPixel;
        state.resolution.ScreenTwipsPerPixelY = twipsPerPixel;
        return state;
    }

    // Uses the fixture's world and log, which as base-class members are built before it and
    // destroyed after it.
    harness::FakeSite site_{world_, log_};
};

struct ScaleCase {
    const char* what;
    std::int16_t screen;
    float factorX;
    float factorY;
    float twipsPerPixel;
    fake::Extents before;
    fake::Extents after;
};

TEST_F(PosObjektTest, ExtentsPassedAsZeroAreScaledAndCutToWholePixels)
{
    // For "1024" a width of 1000 becomes 800 twips, or 53.3 pixels of 15, and is cut to 53 * 15 =
    // 795. At 12 twips per pixel, 1560 * 0.75 = 1170 is stretched by 15 / 12 to 1462.5 and cut to
    // 121 * 12 = 1452. The design row keeps its height of 680, no multiple of 15, so nothing is
    // cut at the design size.
    const ScaleCase cases[] = {
        {"design: untouched", 1280, 1, 1, 15, {0, 1560, 19200, 680}, {0, 1560, 19200, 680}},
        {"1024", 1024, 0.8f, 0.75f, 15, {0, 1560, 1000, 1560}, {0, 1170, 795, 1170}},
        {"1024 full width", 1024, 0.8f, 0.75f, 15, {0, 0, 19200, 680}, {0, 0, 15360, 510}},
        // The product is held as a 32-bit float; in 64 bits it would be 13485.
        {"factor 0.9", 1152, 0.9f, 0.84375f, 15, {0, 0, 15000, 0}, {0, 0, 13500, 0}},
        {"120 dpi against a 15-twip design", 1024, 0.8f, 0.75f, 12, {0, 0, 0, 1560}, {0, 0, 0, 1452}},
    };
    for (const auto& c : cases) {
        MGlobalState& state = at(c.screen, c.factorX, c.factorY, c.twipsPerPixel);
        fake::FakeHeader header(world_, log_);
        header.putProperty(property::Left, Variant::r4(c.before.Left));
        header.putProperty(property::Top, Variant::r4(c.before.Top));
        header.putProperty(property::Width, Variant::r4(c.before.Width));
        header.putProperty(property::Height, Variant::r4(c.before.Height));
        PosObjekt(state.errors, state.resolution, header, Placement{});
        EXPECT_EQ(header.extents().Left, c.after.Left) << c.what;
        EXPECT_EQ(header.extents().Top, c.after.Top) << c.what;
        EXPECT_EQ(header.extents().Width, c.after.Width) << c.what;
        EXPECT_EQ(header.extents().Height, c.after.Height) << c.what;
    }
    // Covers the whole table, since the log is not emptied between cases.
    EXPECT_TRUE(calls("report").empty());
}

TEST_F(PosObjektTest, ValuesPassedInAreSetUnchangedInTheirOrder)
{
    MGlobalState& state = at(1024, 0.8f, 0.75f);
    // Left stays at 0, so it is the one extent taken from the control. The fields are filled in
    // another order than the puts expected below.
    Placement p;
    p.NewHeight = 1215;
    p.NewTop = 10305;
    p.NewWidth = 15360;
    log_.take();
    PosObjekt(state.errors, state.resolution, site_.footer, p);
    std::vector<std::string> order;
    for (const auto& r : log_.records())
        order.push_back(r.call + ":" + std::get<std::string>(r.field("property")));
    // Left passed as 0 is scaled: read, then put.
    EXPECT_EQ(order, (std::vector<std::string>{"child.put:Height", "child.get:Left", "child.put:Left", "child.put:Top",
                                               "child.put:Width"}));
    EXPECT_EQ(site_.footer.extents().Top, 10305.0f);
}

struct FontCase {
    const char* what;
    std::int16_t screen;
    float factorY;
    double fontSize;
    std::string fontClass;
};

TEST_F(PosObjektTest, TheHeadingGetsAFontClassNamedAfterItsScaledSize)
{
    // 14 * 0.5859375 = 8.2 gives 8, while 12 * 0.5859375 = 7.03 is raised to 8. The minimum holds
    // for scaled sizes only, so 6 stays 6 at the design size. Fractions are dropped, not rounded:
    // 26.25 * 0.75 = 19.69 gives 19.
    const FontCase cases[] = {
        {"800 x 600, 14 points", 800, 0.5859375f, 14, "LSU8"},
        {"800 x 600, 12 points, raised to the minimum", 800, 0.5859375f, 12, "LSU8"},
        {"design, 12 points", 1280, 1, 12, "LSU12"},
        {"design, below the minimum stays", 1280, 1, 6, "LSU6"},
        {"design, 26.25 points", 1280, 1, 26.25, "LSU26"},
        {"1024, 26.25 points", 1024, 0.75f, 26.25, "LSU19"},
    };
    for (const auto& c : cases) {
        world_.heading.fontSize = c.fontSize;
        fake::FakeHeading heading(world_, log_);
        MGlobalState& state = at(c.screen, 1, c.factorY);
        Placement p;
        p.ScaleFont = true;
        log_.take();
        PosObjekt(state.errors, state.resolution, heading, p);
        const auto puts = calls("child.put");
        ASSERT_FALSE(puts.empty()) << c.what;
        // The class name must be the first put, ahead of any extent.
        EXPECT_EQ(puts[0].field("property"), fake::TraceValue(std::string("FontClass"))) << c.what;
        EXPECT_EQ(puts[0].field("value"), fake::TraceValue(c.fontClass)) << c.what;
    }
}

TEST_F(PosObjektTest, OtherControlsGetTheirFontSizeSet)
{
    world_.heading.fontSize = 8.25;
    // A child of another class that has a font: the heading fake renamed.
    class PlainText : public fake::FakeHeading {
    public:
        using FakeHeading::FakeHeading;
        // The class name decides between a font class and a plain font size, so another name is
        // enough to reach the second way.
        std::wstring className() const override { return L"Label"; }
    } label(world_, log_);
    MGlobalState& state = at(1280, 1, 1);
    Placement p;
    p.ScaleFont = true;
    log_.take();
    PosObjekt(state.errors, state.resolution, label, p);
    const auto puts = calls("child.put");
    // A single put shows that extents passed as 0 are not written at the design size. The 8.25
    // points arrive as a whole 8.
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].field("property"), fake::TraceValue(std::string("Font.Size")));
    EXPECT_EQ(puts[0].field("value"), fake::TraceValue(std::int64_t{8}));
}

TEST_F(PosObjektTest, ArabicClientsShiftTheAlignmentOnce)
{
    world_.heading.alignment = 1;
    MGlobalState& state = at(1280, 1, 1);
    state.resolution.ArabicClient = true;
    Placement p;
    p.ScaleFont = true;
    PosObjekt(state.errors, state.resolution, site_.heading, p);
    // The first call turns 1 into 4; the second must leave the 4 alone, as another shift by 3
    // would give 7.
    PosObjekt(state.errors, state.resolution, site_.heading, p);
    EXPECT_EQ(site_.heading.getProperty(property::Alignment).toInt16(), 4);

    p.KeepAlignment = true;
    world_.heading.alignment = 2;
    // A new heading is needed because site_.heading has put its own alignment and no longer
    // follows the world.
    fake::FakeHeading kept(world_, log_);
    PosObjekt(state.errors, state.resolution, kept, p);
    EXPECT_EQ(kept.getProperty(property::Alignment).toInt16(), 2);
    EXPECT_TRUE(calls("report").empty());
}

TEST_F(PosObjektTest, FailingFontAndAlignmentAreReportedAndTheExtentsStillSet)
{
    world_.heading.hasFont = false;
    world_.childFailures[std::wstring(fake::child::Heading)] = {L"Alignment"};
    fake::FakeHeading heading(world_, log_);
    MGlobalState& state = at(800, 0.625f, 0.5859375f);
    state.resolution.ArabicClient = true;
    Placement p;
    p.ScaleFont = true;
    PosObjekt(state.errors, state.resolution, heading, p);

    // Font read twice (rounding, scaling); the failed alignment test leads
    // into the raise, which fails too.
    EXPECT_EQ(calls("report").size(), 4u);
    for (const auto& r : calls("report")) {
        EXPECT_EQ(r.field("number"), fake::TraceValue(438.0));
        EXPECT_EQ(r.field("proc"), fake::TraceValue(std::string("PosObjekt")));
    }
    // The failed steps must not stop the scaling, which still ends on whole pixels: 800 * 15 =
    // 12000 and 60 * 15 = 900.
    EXPECT_EQ(heading.extents().Width, 12000.0f);
    EXPECT_EQ(heading.extents().Top, 900.0f);
}

TEST_F(PosObjektTest, AZeroDesignTwipsPerPixelIsReportedAndLeavesScaledExtentsAlone)
{
    MGlobalState& state = at(1024, 0.8f, 0.75f);
    Placement p;
    // Only the X divisor is zero, so Top can still be scaled on its own axis and adds no report.
    p.DesignTwipsPerPixelX = 0;
    p.NewHeight = 100;
    PosObjekt(state.errors, state.resolution, site_.header, p);
    // The divisor, then Left and Width that need it.
    EXPECT_EQ(calls("report").size(), 3u);
    EXPECT_EQ(site_.header.extents().Width, 19200.0f);
    // A height passed in skips the scaling, so 100 stays although it is no multiple of 15.
    EXPECT_EQ(site_.header.extents().Height, 100.0f);
}

} // namespace
} // namespace quorant::tests
