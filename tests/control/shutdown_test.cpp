/*
 * Tests which calls the control makes when it is terminated after start-up has reported errors.
 * Process variables are made unavailable to bring about the reports, the log is emptied after
 * initialization, and the calls recorded during terminate are compared as an ordered list.
 */
#include "control/quorant.h"
#include "testing/harness/module_fixture.h"
#include "testing/harness/placed_control.h"

namespace quorant::tests {

using harness::ModuleFixture;
namespace {

class ShutdownTest : public ModuleFixture {
protected:
    // Keeps the recorded order, so comparing the whole list also shows that no further call was
    // made.
    std::vector<std::string> callNames() const
    {
        std::vector<std::string> names;
        for (const auto& r : log_.records())
            names.push_back(r.call);
        return names;
    }

    harness::FakeSite site_{world_, log_};
};

TEST_F(ShutdownTest, AFailingCloseMeIsReportedToTheSameComponentAndTheReleaseStillHappens)
{
    world_.processVariablesAvailable = false; // start-up reports
    world_.errorReporterCloseFails = true;
    load();
    ModuleState& state = loaded_.state();
    Quorant control(state, site_.site());
    control.UserControl_Initialize();
    const std::int16_t before = state.global.errors.ErrReportCount();
    // Makes sure that start-up really reported, since the test is about closing a reporter already
    // in use.
    ASSERT_GT(before, 0);
    log_.take();

    control.UserControl_Terminate();

    EXPECT_EQ(callNames(), (std::vector<std::string>{"reporter.close", "report", "reporter.release", "timer.enabled"}));
    const auto report = calls("report").at(0);
    EXPECT_EQ(report.field("proc"), fake::TraceValue(std::string("UserControl_Terminate")));
    EXPECT_EQ(report.field("first"), fake::TraceValue(false));
    // The failed close counts as one more report, on top of those from start-up.
    EXPECT_EQ(state.global.errors.ErrReportCount(), before + 1);
    EXPECT_FALSE(site_.timer.isEnabled());
}

TEST_F(ShutdownTest, ASecondInstanceEndingAfterTheFirstClosedTheComponentCallsNothingOnIt)
{
    world_.processVariablesAvailable = false;
    load();
    ModuleState& state = loaded_.state();
    // Each control gets a site of its own, but both share one ModuleState, through which the
    // second can learn that the reporter is closed.
    harness::FakeSite otherSite(world_, log_);
    Quorant first(state, site_.site());
    Quorant second(state, otherSite.site());
    first.UserControl_Initialize();
    second.UserControl_Initialize();
    first.UserControl_Terminate();
    log_.take();

    second.UserControl_Terminate();

    EXPECT_EQ(callNames(), std::vector<std::string>{"timer.enabled"});
}

} // namespace
} // namespace quorant::tests
