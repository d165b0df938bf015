/*
 * Checks the error handling that Trap gives a procedure: a failing step is reported under the
 * procedure's name and execution goes on with the next one. step(), test() and select() differ in
 * what the caller sees after a failure: false, true and an empty optional. The reports are counted
 * in the fixture's trace.
 */
#include "host/trap.h"
#include "testing/harness/module_fixture.h"

namespace quorant::tests {

using harness::ModuleFixture;
namespace {

using TrapTest = ModuleFixture;

// Being noreturn, it can end a function or lambda that has a result type without a return
// statement.
[[noreturn]] void fail(std::int32_t number) { throw Failure::runtime(number); }

// A procedure that traps nothing: its failure belongs to its caller.
int untrappedCallee() { fail(errors::DivisionByZero); }

std::vector<std::string> procs(const std::vector<fake::TraceRecord>& reports)
{
    std::vector<std::string> names;
    for (const auto& r : reports)
        names.push_back(std::get<std::string>(r.field("proc")));
    return names;
}

TEST_F(TrapTest, AFailedStepKeepsItsTargetAndTheNextStepRuns)
{
    MGlobalState& state = load();
    Trap trap(state.errors, L"UserControl_Initialize");
    int target = 7;
    std::vector<int> ran;
    EXPECT_FALSE(trap.step([&] {
        ran.push_back(1);
        // The callee throws before the assignment takes place, which is why target still holds 7
        // afterwards.
        target = untrappedCallee();
    }));
    EXPECT_TRUE(trap.step([&] { ran.push_back(2); }));

    EXPECT_EQ(target, 7);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(procs(calls("report")), std::vector<std::string>{"UserControl_Initialize"});
}

TEST_F(TrapTest, AFailedIfTestEntersTheSideTakenWhenItHolds)
{
    MGlobalState& state = load();
    Trap trap(state.errors, L"PosObjekt");
    std::string side;
    // A failed condition counts as true, because execution resumes at the next statement, and that
    // is the first one inside the if.
    if (trap.test([]() -> bool { fail(errors::MemberNotSupported); }))
        side = "then";
    else
        side = "else";
    EXPECT_EQ(side, "then");
    EXPECT_EQ(calls("report").size(), 1u);
}

TEST_F(TrapTest, AFailedSelectionTestSkipsTheWholeSelection)
{
    MGlobalState& state = load();
    Trap trap(state.errors, L"UserControl_Show");
    const auto chosen = trap.select([]() -> int { fail(errors::TypeMismatch); });
    EXPECT_FALSE(chosen.has_value());
    EXPECT_EQ(trap.select([] { return 5; }), 5);
    EXPECT_EQ(calls("report").size(), 1u);
}

TEST_F(TrapTest, SilentTrapDropsFailedStepsWithoutAReport)
{
    load();
    Trap trap = Trap::silent();
    int ran = 0;
    trap.step([] { fail(errors::Overflow); });
    trap.step([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log_.records().empty());
}

TEST_F(TrapTest, OutOfMemoryIsReportedLikeAnyOtherFailure)
{
    MGlobalState& state = load();
    // std::bad_alloc is no Failure, so the trap has to translate it to a number itself: 7, out of
    // memory.
    Trap(state.errors, L"OpenIni").step([] { throw std::bad_alloc(); });
    ASSERT_EQ(calls("report").size(), 1u);
    EXPECT_EQ(calls("report")[0].field("number"), fake::TraceValue(7.0));
}

} // namespace
} // namespace quorant::tests
