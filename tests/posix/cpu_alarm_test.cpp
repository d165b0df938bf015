// The alarm on another process's CPU time: it rings when that process
// works and stays silent while it rests.

#include "platform/posix/cpu_alarm.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace quorant::posix {
namespace {

using namespace std::chrono_literals;

// A child process that spins or sleeps until it is ended.
class Child {
public:
    // Both processes go on from the fork into the body. The child never leaves the loop there, so
    // it never runs the test's code or a destructor.
    explicit Child(bool spins) : pid_(::fork())
    {
        // Zero only in the child. pause() returns after a handled signal, and the loop then rests
        // again.
        if (pid_ == 0) {
            for (;;)
                if (!spins)
                    ::pause();
        }
    }
    ~Child() { end(); }
    void end()
    {
        // Stops after a failed fork as well, where kill(-1) would signal every process the user
        // may signal.
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        // The child has been reaped and its number may be given out again, so the destructor's
        // second end() must find nothing to kill.
        pid_ = 0;
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_;
};

// Returns at the first ring, but an expected silence costs the whole bound.
bool ringsWithin(const std::atomic<int>& rings, std::chrono::milliseconds bound)
{
    const auto until = std::chrono::steady_clock::now() + bound;
    while (rings.load() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(5ms);
    return rings.load() > 0;
}

TEST(CpuAlarmTest, RingsOnceAWorkingProcessHasUsedTheTimeAndNotForOneAtRest)
{
    // Declared before the alarm, whose callback refers to it, and so destroyed after it.
    std::atomic<int> rings{0};
    CpuAlarm alarm([&] { ++rings; });

    Child resting(false);
    ASSERT_GT(resting.pid(), 0);
    ASSERT_TRUE(alarm.set(resting.pid(), 20ms));
    EXPECT_FALSE(ringsWithin(rings, 300ms)) << "a process at rest uses no CPU time";

    Child working(true);
    ASSERT_TRUE(alarm.set(working.pid(), 50ms)) << "the setting before is replaced";
    EXPECT_TRUE(ringsWithin(rings, 5000ms));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(rings.load(), 1) << "once per setting";

    ASSERT_TRUE(alarm.set(working.pid(), 50ms));
    alarm.cancel();
    // Cleared after cancel(), which leaves out the earlier ring and one that came just before the
    // cancelling.
    rings = 0;
    EXPECT_FALSE(ringsWithin(rings, 300ms)) << "cancelled";
}

TEST(CpuAlarmTest, CannotBeSetOnAProcessThatHasEnded)
{
    CpuAlarm alarm([] {});
    Child ended(false);
    const pid_t pid = ended.pid();
    // Ends and reaps the child first, so that its number names no process when the alarm is set.
    ended.end();
    EXPECT_FALSE(alarm.set(pid, 10ms));
    EXPECT_FALSE(alarm.set(0, 10ms));
}

} // namespace
} // namespace quorant::posix
