/*
 * Checks how HoleAufloesung turns two process variables and the screen metrics into the resolution
 * state, and how HoleOCXNamen derives a name from the module's file path. Variables are scripted
 * in the fake world before load(), then the function runs and the state is compared. Failures do
 * not reach the caller: they show up as "report" records in the trace, and the state falls back to
 * the design size, a former value or an empty name.
 */
#include "host/text.h"
#include "services/m_global.h"
#include "testing/harness/module_fixture.h"

#include <quorant/process_variable_names.h>

namespace quorant::tests {

using harness::ModuleFixture;
namespace {

const std::wstring Resolution = processvar::Resolution;
const std::wstring Arabic = processvar::ArabicClient;

struct ResolutionCase {
    const char* what;
    std::optional<Variant> value; // nullopt: the variable does not exist
    std::int16_t screen;
    float factorX;
    float factorY;
    std::size_t reports;
};

class ResolutionTest : public ModuleFixture, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(ResolutionTest, FirstStartUpGivesTheTableValues)
{
    const ResolutionCase& c = GetParam();
    if (c.value)
        setVariable(Resolution, *c.value);
    // Gives the second variable a readable value, so that the reports counted below can only stem
    // from the resolution.
    setVariable(Arabic, Variant::i4(0));
    MGlobalState& state = load();

    HoleAufloesung(state, 1280);

    const ResolutionState& r = state.resolution;
    EXPECT_EQ(r.ScreenResolution, c.screen);
    EXPECT_EQ(r.ResolutionText, std::to_wstring(c.screen));
    EXPECT_EQ(r.FactorX, c.factorX);
    EXPECT_EQ(r.FactorY, c.factorY);
    EXPECT_EQ(r.ScreenTwipsPerPixelX, 15.0f);
    EXPECT_EQ(calls("report").size(), c.reports);
}

// The factors are relative to a design of 1280 x 1024: 800 x 600 gives 800 / 1280 = 0.625 and 600
// / 1024 = 0.5859375. For 1152 the height is 1152 * 3 / 4 = 864, and 864 / 1024 = 0.84375. Values
// below 800 or above 1280 fall back to the design size without a report; only a failed read or
// conversion is reported.
INSTANTIATE_TEST_SUITE_P(
    Table, ResolutionTest,
    ::testing::Values(ResolutionCase{"design", Variant::i4(1280), 1280, 1.0f, 1.0f, 0},
                      ResolutionCase{"above design", Variant::i4(1600), 1280, 1.0f, 1.0f, 0},
                      ResolutionCase{"1024 as text", Variant::string(L"1024"), 1024, 0.8f, 0.75f, 0},
                      ResolutionCase{"800", Variant::r8(800.0), 800, 0.625f, 0.5859375f, 0},
                      ResolutionCase{"799 is below 800", Variant::i4(799), 1280, 1.0f, 1.0f, 0},
                      ResolutionCase{"0", Variant::i4(0), 1280, 1.0f, 1.0f, 0},
                      ResolutionCase{"empty", Variant(), 1280, 1.0f, 1.0f, 0},
                      ResolutionCase{"missing variable", std::nullopt, 1280, 1.0f, 1.0f, 1},
                      ResolutionCase{"not a number", Variant::string(L"wide"), 1280, 1.0f, 1.0f, 1},
                      // Between the supported widths the screen is taken as 4:3.
                      ResolutionCase{"1152", Variant::i4(1152), 1152, 0.9f, 0.84375f, 0}));

TEST_F(ModuleFixture, ArabicFlagAndScreenMetricsAreRead)
{
    setVariable(Resolution, Variant::i4(1024));
    world_.twipsPerPixelX = 12;
    world_.twipsPerPixelY = 12;
    struct {
        Variant value;
        bool expected;
    } const cases[] = {{Variant::i4(1), true}, {Variant::i4(0), false}, {Variant(), false}, {Variant::r8(-1), true}};
    for (const auto& c : cases) {
        setVariable(Arabic, c.value);
        // A new state per case keeps the flag of the previous case from showing through.
        MGlobalState& state = load();
        HoleAufloesung(state, 1280);
        EXPECT_EQ(state.resolution.ArabicClient, c.expected);
        EXPECT_EQ(state.resolution.ScreenTwipsPerPixelY, 12.0f);
    }
}

TEST_F(ModuleFixture, AFailedArabicReadKeepsTheFormerFlag)
{
    setVariable(Arabic, Variant::i4(1));
    MGlobalState& state = load();
    HoleAufloesung(state, 1280);
    // The state is not loaded again, so the flag is still true from the first call. The empty
    // value beside the error would read as false, which makes a flag that was kept distinguishable
    // from one that was overwritten.
    world_.processVariables[Arabic] = {Variant(), errors::TypeMismatch};
    HoleAufloesung(state, 1280);
    EXPECT_TRUE(state.resolution.ArabicClient);
}

TEST_F(ModuleFixture, NoProcessVariablesGivesTheDesignSizeAndTwoReports)
{
    world_.processVariablesAvailable = false;
    MGlobalState& state = load();
    HoleAufloesung(state, 1280);
    EXPECT_EQ(state.resolution.ScreenResolution, 1280);
    EXPECT_EQ(state.resolution.FactorY, 1.0f);
    const auto reports = calls("report");
    // Both variables fail on their own, and both with 429, the number for an object that cannot be
    // created.
    ASSERT_EQ(reports.size(), 2u);
    for (const auto& r : reports) {
        EXPECT_EQ(r.field("number"), fake::TraceValue(429.0));
        EXPECT_EQ(r.field("proc"), fake::TraceValue(std::string("HoleAufloesung")));
    }
}

TEST_F(ModuleFixture, TheComponentNameIsTheModuleFileWithoutFolderAndExtension)
{
    // Both kinds of slash end the folder part, and a dot in a folder such as "x.y" must not be
    // taken for the start of the extension.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"C:\\Program Files\\Quorant\\Quorant.ocx", L"Quorant"},
        {L"/opt/panel/lib/Quorant.so", L"Quorant"},
        {L"D:\\x.y\\Renamed.ocx", L"Renamed"},
        {L"NoExtension", L"NoExtension"},
    };
    for (const auto& [file, name] : cases) {
        world_.moduleFile = file;
        EXPECT_EQ(HoleOCXNamen(load().errors, loaded_.module.moduleInfo), name) << toUtf8(file);
    }
    world_.moduleFileFails = true;
    EXPECT_EQ(HoleOCXNamen(load().errors, loaded_.module.moduleInfo), L"");
    // One report in total also shows that the readable paths above caused none.
    ASSERT_EQ(calls("report").size(), 1u);
    EXPECT_EQ(calls("report")[0].field("proc"), fake::TraceValue(std::string("HoleOCXNamen")));
}

} // namespace
} // namespace quorant::tests
