// Outside components that are not there or that fail: no report is lost
// when no error-report component takes it, and a failing path translation
// costs the footer its buttons (or not even that) but nothing else.

#include "footer_calls.h"
#include "host/text.h"
#include "report_expectations.h"
#include "testing/harness/good_world.h"

#include <quorant/process_variable_names.h>

#include <algorithm>

namespace quorant::reliability {

using harness::goodIniText;
using harness::goodWorld;
using harness::IniFile;
using harness::IniName;
using harness::StartPage;
namespace {

constexpr double AutomationError = errors::UnspecifiedAutomationFailure;
constexpr double Missing = errors::MemberNotSupported;

// A footer without text numbers and a missing Arabic flag: 21 reports
// over a life.
fake::FakeWorld failingWorld()
{
    fake::FakeWorld world = goodWorld();
    world.childFailures[std::wstring(fake::child::Footer)] = {L"ButtonTextIndex"};
    world.processVariables.erase(processvar::ArabicClient);
    return world;
}
const std::vector<Expected> FailingWorldReports{{"UserControl_Show", Missing, 20}, {"HoleAufloesung", AutomationError}};

TEST(ErrorReportComponentTest, WithoutTheComponentEveryReportGoesToTheFallbackWithItsValues)
{
    fake::FakeWorld world = failingWorld();
    world.errorReporterAvailable = false;
    ControlLife life(world);
    life.fullLife();

    const auto reports = life.reports();
    EXPECT_TRUE(reportsAre(reports, FailingWorldReports));
    EXPECT_TRUE(everyFailureReported(life));
    EXPECT_TRUE(std::all_of(reports.begin(), reports.end(), [](const Report& r) { return r.toFallback; }));
    EXPECT_EQ(reports.front().description, "Automation error");
    EXPECT_EQ(reports.back().description, "Object doesn't support this property or method");
    EXPECT_EQ(life.calls("reporter.create").size(), reports.size()) << "each report tries the component again";
    EXPECT_EQ(life.state().global.errors.ErrReportCount(), 0);
    EXPECT_TRUE(life.calls("reporter.close").empty());
    EXPECT_EQ(activeButtons(life), withExitButton(GoodPictures));
    EXPECT_EQ(life.checkStillWorking(), "");
}

TEST(ErrorReportComponentTest, AComponentThatRefusesEveryReportLosesNone)
{
    fake::FakeWorld world = failingWorld();
    world.errorReporterFails = true;
    ControlLife life(world);
    life.fullLife();

    const auto reports = life.reports();
    EXPECT_TRUE(reportsAre(reports, FailingWorldReports));
    EXPECT_TRUE(everyFailureReported(life));
    EXPECT_TRUE(std::all_of(reports.begin(), reports.end(), [](const Report& r) { return r.toFallback; }));
    EXPECT_EQ(life.calls("report").size(), reports.size()) << "each was offered to the component first";
    EXPECT_EQ(life.calls("reporter.create").size(), 1u);
    EXPECT_EQ(life.state().global.errors.ErrReportCount(), static_cast<std::int16_t>(reports.size()));
    EXPECT_EQ(life.calls("reporter.close").size(), 1u);
    EXPECT_EQ(life.checkStillWorking(), "");
}

struct PathCase {
    const char* name;
    bool available;
    bool fails;
    double number;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

const PathCase PathCases[] = {
    {"CannotBeCreated", false, false, errors::CannotCreateObject},
    {"FailsEveryTranslation", true, true, AutomationError},
};

class PathServiceTest : public ::testing::TestWithParam<PathCase> {};

// Before any translation the file name is empty: no file, no buttons,
// one report a show, and the exit button all the same.
TEST_P(PathServiceTest, EachShowReportsOnceAndSetsUpTheFooterWithoutTheFile)
{
    const PathCase& c = GetParam();
    fake::FakeWorld world = goodWorld();
    world.pathServiceAvailable = c.available;
    world.pathTranslationFails = c.fails;
    ControlLife life(world);
    life.fullLife();

    EXPECT_TRUE(reportsAre(life.reports(), {{"OpenIni", c.number, 2}}));
    EXPECT_TRUE(everyFailureReported(life));
    EXPECT_EQ(pictures(life), (std::map<int, std::string>{}));
    EXPECT_EQ(activeButtons(life), std::set<int>{11});
    EXPECT_EQ(textIndexCount(life), 20);
    EXPECT_TRUE(life.calls("messagebox").empty());
    EXPECT_EQ(life.checkStillWorking(), "");

    // Once the component works, the next show reads the file.
    life.world().pathServiceAvailable = true;
    life.world().pathTranslationFails = false;
    EXPECT_TRUE(readsTheRepairedFile(life));
}

INSTANTIATE_TEST_SUITE_P(Table, PathServiceTest, ::testing::ValuesIn(PathCases),
                         [](const auto& test) { return std::string(test.param.name); });

// After a good show the previous name is kept: the same file is read.
TEST(PathServiceTest, ATranslationFailingLaterReadsTheFileOfTheLastGoodOne)
{
    ControlLife life(goodWorld());
    life.initialize();
    life.show();
    life.ticks();
    life.world().pathTranslationFails = true;
    const std::size_t from = life.trace().size();
    life.show();
    life.ticks();
    life.terminate();

    EXPECT_TRUE(reportsAre(life.reports(), {{"OpenIni", AutomationError}}));
    EXPECT_TRUE(everyFailureReported(life));
    EXPECT_EQ(life.calls("file.open").back().text("path"), toUtf8(IniFile));
    EXPECT_EQ(pictures(life, from), GoodPictures);
    EXPECT_EQ(life.checkStillWorking(), "");
}

} // namespace
} // namespace quorant::reliability
