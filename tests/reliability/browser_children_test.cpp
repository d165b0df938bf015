// A browser that refuses everything, and a footer or a heading that lacks
// one member after the other: each failing call is reported once under
// the procedure that made it (the timer's once a show, the commands and
// the download-complete handler never), and the control goes on.

#include "footer_calls.h"
#include "report_expectations.h"
#include "testing/harness/good_world.h"

#include <quorant/process_variable_names.h>

#include <functional>

namespace quorant::reliability {

using harness::goodIniText;
using harness::goodWorld;
using harness::IniFile;
using harness::IniName;
using harness::StartPage;
namespace {

constexpr double AutomationError = errors::UnspecifiedAutomationFailure;
constexpr double Missing = errors::MemberNotSupported;

struct ChildCase {
    std::string name;
    std::function<void(fake::FakeWorld&)> script;
    std::vector<Expected> reports; // over the whole life: two shows
};

void PrintTo(const ChildCase& c, std::ostream* out) { *out << c.name; }

// At 1024 x 768, so that placing the children reads every extent, and for
// an Arabic client, so that the heading's alignment is turned.
fake::FakeWorld scaledArabicWorld()
{
    fake::FakeWorld world = goodWorld();
    world.processVariables[processvar::Resolution] = {Variant::i2(1024), {}};
    world.processVariables[processvar::ArabicClient] = {Variant::boolean(true), {}};
    return world;
}

std::function<void(fake::FakeWorld&)> lacking(std::wstring_view child, std::wstring member)
{
    return [child = std::wstring(child), member](fake::FakeWorld& w) { w.childFailures[child] = {member}; };
}

std::vector<ChildCase> cases()
{
    const std::wstring footer(fake::child::Footer);
    const std::wstring heading(fake::child::Heading);
    return {
        // Navigate at each show, and the first tick of each show that finds
        // Busy refused; the timer then stays on, silently, until the stop
        // button or the shutdown.
        {"BrowserRefusesEveryCommand",
         [](fake::FakeWorld& w) {
             w.browser.refuse = {L"Navigate", L"Busy", L"LocationName", L"GoBack", L"GoForward", L"Stop", L"Refresh"};
         },
         {{"UserControl_Show", AutomationError, 2}, {"BrowserTimer_Timer", AutomationError, 2}}},
        {"BrowserLacksItsExtents",
         [](fake::FakeWorld& w) {
             w.childFailures[L"WebBrowser"] = {L"Left", L"Top", L"Width", L"Height"};
         },
         {{"UserControl_Initialize", Missing, 4}}},
        {"FooterLacksLeft", lacking(footer, L"Left"), {{"PosObjekt", Missing}}},
        // The browser's height is measured from the footer's top.
        {"FooterLacksTop", lacking(footer, L"Top"), {{"PosObjekt", Missing}, {"UserControl_Initialize", Missing}}},
        {"FooterLacksWidth", lacking(footer, L"Width"), {{"PosObjekt", Missing}}},
        {"FooterLacksHeight", lacking(footer, L"Height"), {{"PosObjekt", Missing}}},
        {"FooterLacksButtonTextIndex", lacking(footer, L"ButtonTextIndex"), {{"UserControl_Show", Missing, 20}}},
        // Buttons 5 to 8 and the exit button, at each show.
        {"FooterLacksButtonPicture", lacking(footer, L"ButtonPicture"), {{"UserControl_Show", Missing, 10}}},
        {"FooterLacksButtonActive", lacking(footer, L"ButtonActive"), {{"UserControl_Show", Missing, 10}}},
        {"HeadingLacksLeft", lacking(heading, L"Left"), {{"PosObjekt", Missing}}},
        {"HeadingLacksTop", lacking(heading, L"Top"), {{"PosObjekt", Missing}}},
        {"HeadingLacksWidth", lacking(heading, L"Width"), {{"PosObjekt", Missing}}},
        {"HeadingLacksHeight", lacking(heading, L"Height"), {{"PosObjekt", Missing}}},
        // The size is read twice (as it is, then to scale it).
        {"HeadingLacksFont", lacking(heading, L"Font"), {{"PosObjekt", Missing, 2}}},
        {"HeadingLacksFontClass", lacking(heading, L"FontClass"), {{"PosObjekt", Missing}}},
        // The failed test leads into the turn, which reads it again.
        {"HeadingLacksAlignment", lacking(heading, L"Alignment"), {{"PosObjekt", Missing, 2}}},
        // The first tick of each show; the download-complete handler and the
        // stop button skip theirs.
        {"HeadingLacksHeadingText", lacking(heading, L"HeadingText"), {{"BrowserTimer_Timer", Missing, 2}}},
    };
}

class ChildTest : public ::testing::TestWithParam<ChildCase> {};

TEST_P(ChildTest, EachFailingCallIsReportedOnceAndTheControlGoesOn)
{
    const ChildCase& c = GetParam();
    fake::FakeWorld world = scaledArabicWorld();
    c.script(world);
    ControlLife life(world);
    life.fullLife();

    EXPECT_TRUE(reportsAre(life.reports(), c.reports));
    EXPECT_TRUE(everyFailureReported(life));
    EXPECT_EQ(life.calls("browser.navigate").size(), 2u);
    EXPECT_EQ(textIndexCount(life), 20);
    EXPECT_EQ(activeButtons(life), withExitButton(GoodPictures));
    EXPECT_EQ(life.calls("reporter.close").size(), 1u) << "the shutdown closes what the reports opened";
    EXPECT_FALSE(life.site().timer.isEnabled());
    EXPECT_EQ(life.checkStillWorking(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, ChildTest, ::testing::ValuesIn(cases()),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace quorant::reliability
