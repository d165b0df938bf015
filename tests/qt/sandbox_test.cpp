// The engine's sandbox: on for every user but root, where the engine
// cannot start with it and the component turns it off. Either way the
// renderer is the first the kernel ends when memory runs short.

#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/widgets/heading_widget.h"
#include "testing/harness/scratch_folder.h"
#include "tests/qt/view_fixture.h"

#include <sstream>
#include <string>

#include <unistd.h>

namespace quorant::tests {
namespace {

// A field of /proc/PID/status, such as "Seccomp:", without its name.
std::string statusField(qint64 pid, const std::string& name)
{
    std::istringstream status(harness::readWhole("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(name, 0) == 0) {
            const std::size_t value = line.find_first_not_of(" \t", name.size());
            return value == std::string::npos ? std::string() : line.substr(value);
        }
    }
    return {};
}

using SandboxTest = ViewFixture;

TEST_F(SandboxTest, TheRendererRunsSandboxedUnlessTheViewerIsRoot)
{
    open(settingsFor(fixtureInstallation(), machine(L"TM-1")));
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page One")));
    const qint64 renderer = parts().browser()->page()->renderProcessPid();
    ASSERT_GT(renderer, 0);
    const std::string rendererUsers = harness::readWhole("/proc/" + std::to_string(renderer) + "/uid_map");
    const std::string ownUsers = harness::readWhole("/proc/self/uid_map");
    const std::string seccomp = statusField(renderer, "Seccomp:");
    // The renderer's pid as seen here, then as seen in each namespace below.
    const std::string pids = statusField(renderer, "NSpid:");

    if (::geteuid() == 0) {
        EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), "1");
        EXPECT_EQ(seccomp, "0");
        EXPECT_EQ(pids, std::to_string(renderer));
        EXPECT_EQ(rendererUsers, ownUsers);
    } else {
        EXPECT_FALSE(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
        EXPECT_EQ(seccomp, "2") << "a seccomp filter";
        EXPECT_NE(pids, std::to_string(renderer)) << "a pid namespace of its own: " << pids;
        EXPECT_NE(rendererUsers, ownUsers) << "a user namespace of its own";
    }
}

int oomScoreAdjustment(qint64 pid)
{
    return std::stoi(harness::readWhole("/proc/" + std::to_string(pid) + "/oom_score_adj"));
}

TEST_F(SandboxTest, TheRendererGoesBeforeTheViewerWhenMemoryRunsShort)
{
    open(settingsFor(fixtureInstallation(), machine(L"TM-1")));
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page One")));
    const qint64 renderer = parts().browser()->page()->renderProcessPid();
    ASSERT_GT(renderer, 0);
    EXPECT_GE(oomScoreAdjustment(renderer), 300);
    EXPECT_LT(oomScoreAdjustment(::getpid()), oomScoreAdjustment(renderer));
}

} // namespace
} // namespace quorant::tests
