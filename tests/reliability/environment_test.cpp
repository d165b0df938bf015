// Hostile environment values: too long for the buffer, or full of "$".
// Nothing of it stops the start-up; only an expansion built to explode is
// reported, and the start page is chosen from what is left.

#include "control/install_dirs.h"
#include "host/text.h"
#include "report_expectations.h"
#include "testing/harness/good_world.h"

namespace quorant::reliability {

using harness::goodIniText;
using harness::goodWorld;
using harness::IniFile;
using harness::IniName;
using harness::StartPage;
namespace {

// The second candidate of the start page: the expanded "DokuDir" root.
const std::wstring SecondCandidateTail = L"\\Press 4711\\Vorda_Data\\html\\StartETK.html";

std::wstring defaultOf(std::size_t row) { return InstallDirDefaults.at(row).second; }

// Every row of the table, set to a value of each length: up to 4095
// characters the value is taken, from 4096 on the row keeps its default.
TEST(EnvironmentLengthTest, EveryRowTakesValuesThatFitTheBufferAndKeepsItsDefaultOtherwise)
{
    const struct {
        std::size_t length;
        bool taken;
    } lengths[] = {{4095, true}, {4096, false}, {10000, false}};
    for (std::size_t row = 0; row < InstallDirDefaults.size(); ++row) {
        for (const auto& [length, taken] : lengths) {
            SCOPED_TRACE(::testing::Message() << "row " << row + 1 << ", " << length << " characters");
            fake::FakeWorld world = goodWorld();
            const std::wstring value(length, static_cast<wchar_t>(L'A' + row));
            world.environment[InstallDirDefaults[row].first] = value;
            ControlLife life(world);
            life.fullLife();

            EXPECT_TRUE(reportsAre(life.reports(), {}));
            const InstallDirTable& dirs = life.control().members().InstallDirs;
            for (std::size_t other = 0; other < InstallDirDefaults.size(); ++other)
                EXPECT_EQ(dirs[other].Value, other == row && taken ? value : defaultOf(other)) << "row " << other + 1;
            EXPECT_EQ(life.control().members().StartPage, StartPage);
            EXPECT_EQ(life.checkStillWorking(), "");
        }
    }
}

struct DollarCase {
    std::string name;
    std::wstring dokuDir;
    std::wstring expanded; // what "$DokuDir$" becomes
    std::vector<Expected> reports;
};

void PrintTo(const DollarCase& c, std::ostream* out) { *out << c.name; }

std::vector<DollarCase> dollarCases()
{
    std::vector<DollarCase> cases;
    // A lone "$" at every place of the value stays where it is.
    const std::wstring plain = L"E:\\Docs\\x";
    for (std::size_t at = 0; at <= plain.size(); ++at) {
        std::wstring value = plain;
        value.insert(at, L"$");
        cases.push_back({"LoneDollarAt" + std::to_string(at), value, value, {}});
    }
    // Values of "$" only: each "$$" names the empty row 13 and goes.
    for (const std::size_t length : {1u, 2u, 3u, 4094u, 4095u})
        cases.push_back(
            {"DollarsOnly" + std::to_string(length), std::wstring(length, L'$'), length % 2 ? L"$" : L"", {}});
    cases.push_back({"NamesItself", L"$DokuDir$", L"$DokuDir$", {}});
    cases.push_back({"NamesItselfInLowerCase", L"E:\\$dokudir$\\x", L"E:\\$dokudir$\\x", {}});
    cases.push_back({"NamesAnotherRow", L"$WinDir$\\Doku", L"C:\\Windows\\Doku", {}});
    cases.push_back({"NamesNoRow", L"$Nope$\\Doku", L"$Nope$\\Doku", {}});
    return cases;
}

class DollarTest : public ::testing::TestWithParam<DollarCase> {};

TEST_P(DollarTest, TheRootIsExpandedAsFarAsItCanBe)
{
    const DollarCase& c = GetParam();
    fake::FakeWorld world = goodWorld();
    world.environment[L"DokuDir"] = c.dokuDir;
    ControlLife life(world);
    life.fullLife();

    EXPECT_TRUE(reportsAre(life.reports(), c.reports));
    EXPECT_TRUE(everyFailureReported(life));
    const auto tests = life.calls("file.exists");
    ASSERT_GE(tests.size(), 2u);
    EXPECT_EQ(fromUtf8(tests[1].text("path")), c.expanded + SecondCandidateTail);
    EXPECT_EQ(life.control().members().StartPage, StartPage);
    EXPECT_EQ(life.checkStillWorking(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, DollarTest, ::testing::ValuesIn(dollarCases()),
                         [](const auto& test) { return test.param.name; });

// Rows that name each other grow the root past what a text may hold: the
// expansion fails, is reported at the test and again at the assignment,
// and the start page stays empty; the show still navigates.
TEST(DollarExplosionTest, IsReportedTwiceAndLeavesTheStartPageEmpty)
{
    fake::FakeWorld world = goodWorld();
    std::wstring manyVisuDirs;
    while (manyVisuDirs.size() + 9 <= 4095)
        manyVisuDirs += L"$VisuDir$";
    world.environment[L"DokuDir"] = manyVisuDirs;
    world.environment[L"VisuDir"] = std::wstring(4095, L'v');
    ControlLife life(world);
    life.fullLife();

    EXPECT_TRUE(reportsAre(life.reports(), {{"UserControl_Initialize", 14, 2}}));
    EXPECT_TRUE(everyFailureReported(life));
    EXPECT_EQ(life.control().members().StartPage, L"");
    EXPECT_EQ(life.calls("browser.navigate").at(0).text("url"), "");
    EXPECT_EQ(life.checkStillWorking(), "");
}

} // namespace
} // namespace quorant::reliability
