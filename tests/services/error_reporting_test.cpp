/*
 * Checks how failures caught by a Trap travel to the error-report component, and what happens when
 * it cannot be created, refuses a report or has been closed. Each test loads the module, lets
 * steps throw numbered failures, then reads the trace of calls, the fallback text and the report
 * count. The flags in world_ decide how the simulated component behaves. The count and the "first"
 * mark are separate: the count runs on across a shutdown, while the mark starts afresh with a new
 * component.
 */
#include "host/trap.h"
#include "testing/harness/module_fixture.h"

namespace quorant::tests {

using harness::ModuleFixture;
namespace {

using ErrorReportingTest = ModuleFixture;

// Thrown inside trap.step, which catches the failure and reports it under the procedure name the
// Trap was built with.
void fail(std::int32_t number) { throw Failure::runtime(number); }

TEST_F(ErrorReportingTest, FirstReportCreatesTheComponentAndLaterOnesReuseIt)
{
    MGlobalState& state = load();
    Trap trap(state.errors, L"PosObjekt");
    trap.step([] { fail(errors::TypeMismatch); });
    trap.step([] { fail(errors::Overflow); });

    ASSERT_EQ(calls("reporter.create").size(), 1u);
    const auto reports = calls("report");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].field("number"), fake::TraceValue(13.0));
    EXPECT_EQ(reports[0].field("description"), fake::TraceValue(std::string("Type mismatch")));
    EXPECT_EQ(reports[0].field("source"), fake::TraceValue(std::string("Quorant")));
    EXPECT_EQ(reports[0].field("proc"), fake::TraceValue(std::string("PosObjekt")));
    EXPECT_EQ(reports[0].field("first"), fake::TraceValue(true));
    EXPECT_EQ(reports[1].field("number"), fake::TraceValue(6.0));
    EXPECT_EQ(reports[1].field("first"), fake::TraceValue(false));
    EXPECT_EQ(state.errors.ErrReportCount(), 2);
}

TEST_F(ErrorReportingTest, AReportNoComponentTakesGoesToTheFallbackAndTheCallerGoesOn)
{
    world_.errorReporterAvailable = false;
    MGlobalState& state = load();
    Trap trap(state.errors, L"HoleOCXNamen");
    bool next = false;
    trap.step([] { fail(errors::InvalidProcedureCall); });
    // Runs only if the step before kept its failure from leaving the trap.
    trap.step([&] { next = true; });

    EXPECT_TRUE(next);
    EXPECT_TRUE(calls("report").empty());
    EXPECT_EQ(state.errors.ErrReportCount(), 0);
    const std::string written = fallback_.str();
    EXPECT_NE(written.find("number 5"), std::string::npos) << written;
    EXPECT_NE(written.find("Invalid procedure call or argument"), std::string::npos) << written;
    EXPECT_NE(written.find("HoleOCXNamen"), std::string::npos) << written;

    // Once the component can be had, the next report reaches it as its first.
    world_.errorReporterAvailable = true;
    // The same loaded state is used again, so having failed to create the component once must not
    // be remembered as final.
    trap.step([] { fail(errors::Overflow); });
    ASSERT_EQ(calls("report").size(), 1u);
    EXPECT_EQ(calls("report")[0].field("first"), fake::TraceValue(true));
}

TEST_F(ErrorReportingTest, ARefusedReportIsWrittenToTheFallbackAndCounted)
{
    world_.errorReporterFails = true;
    MGlobalState& state = load();
    Trap(state.errors, L"OpenIni").step([] { fail(errors::SubscriptOutOfRange); });

    EXPECT_EQ(calls("report").size(), 1u); // the call was made, and failed
    EXPECT_NE(fallback_.str().find("Subscript out of range"), std::string::npos);
    EXPECT_EQ(state.errors.ErrReportCount(), 1); // so the shutdown closes it
}

TEST_F(ErrorReportingTest, TheCountStopsAtItsSixteenBitLimit)
{
    MGlobalState& state = load();
    Trap trap(state.errors, L"BrowserTimer_Timer");
    // Two failures more than the 16-bit maximum of 32767: a count that wrapped round would end at
    // -32767 instead of staying at the limit.
    for (int i = 0; i < 32769; ++i)
        trap.step([] { fail(errors::Overflow); });
    EXPECT_EQ(state.errors.ErrReportCount(), 32767);
    EXPECT_EQ(calls("report").size(), 32769u); // no report lost
}

TEST_F(ErrorReportingTest, AReportAfterShutdownClosedTheComponentStartsANewOne)
{
    MGlobalState& state = load();
    Trap trap(state.errors, L"UserControl_Show");
    trap.step([] { fail(errors::Overflow); });
    // The count is 1 here, so there is a component to close; closing comes before letting go of
    // it, and each step leaves its own trace record.
    state.errors.closeMe();
    state.errors.releaseReporter();
    trap.step([] { fail(errors::Overflow); });

    EXPECT_EQ(calls("reporter.close").size(), 1u);
    EXPECT_EQ(calls("reporter.release").size(), 1u);
    EXPECT_EQ(calls("reporter.create").size(), 2u);
    // Marked as first although the count below reaches 2, so the mark cannot be derived from the
    // count.
    EXPECT_EQ(calls("report").back().field("first"), fake::TraceValue(true));
    EXPECT_EQ(state.errors.ErrReportCount(), 2);
}

TEST_F(ErrorReportingTest, ClosingWithoutAComponentCallsNothing)
{
    MGlobalState& state = load();
    state.errors.closeMe();
    state.errors.releaseReporter();
    // The whole trace is empty, so loading the module must not create the component ahead of a
    // first failure either.
    EXPECT_TRUE(log_.records().empty());
}

} // namespace
} // namespace quorant::tests
