// The viewer's end: within seconds, whatever its threads wait for, and
// with no helper process of the engine left, even a stopped one.

#include "apps/common/process_tree.h"
#include "apps/viewer/exit_guard.h"
#include "apps/viewer/helper_processes.h"
#include "testing/harness/scratch_folder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace quorant::tests {
namespace {

pid_t parentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidField, name, state;
    pid_t parent = 0;
    stat >> pidField >> name >> state >> parent;
    return parent;
}

std::string commandLineOf(pid_t pid)
{
    std::string line = harness::readWhole("/proc/" + std::to_string(pid) + "/cmdline");
    std::replace(line.begin(), line.end(), '\0', ' ');
    return line;
}

// Gone, or a zombie that only waits for its new parent to reap it.
bool ended(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidField, name, state;
    if (!(stat >> pidField >> name >> state))
        return true;
    return state == "Z" || state == "X";
}

constexpr int EndMilliseconds = (viewer::ExitGuard::ExitSeconds + 3) * 1000;

TEST(ViewerExitTest, AStopSignalEndsTheViewerAndEveryHelperEvenAStoppedRenderer)
{
    QProcess viewer;
    viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    viewer.start(QStringLiteral(QUORANT_VIEWER), {QStringLiteral("--offscreen")});
    ASSERT_TRUE(viewer.waitForStarted());
    const auto pid = static_cast<pid_t>(viewer.processId());
    // A renderer says so on its command line, or (forked by the engine's
    // zygote, a child of the viewer) is a grandchild.
    const auto findRenderer = [&] {
        pid_t renderer = 0;
        for (pid_t helper : descendantProcesses(pid))
            if (parentOf(helper) != pid || commandLineOf(helper).find("--type=renderer") != std::string::npos)
                renderer = helper;
        return renderer;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return findRenderer() != 0; }, 20000));
    QTest::qWait(500);
    // Stopped once it holds still: with the sandbox a short-lived helper of
    // the zygote may have been taken for it.
    pid_t renderer = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            renderer = findRenderer();
            return renderer != 0 && ::kill(renderer, SIGSTOP) == 0;
        },
        10000));
    const std::vector<pid_t> helpers = descendantProcesses(pid);

    QElapsedTimer clock;
    clock.start();
    ::kill(pid, SIGTERM);
    ASSERT_TRUE(viewer.waitForFinished(EndMilliseconds)) << "still running after " << clock.elapsed() << " ms";
    EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::all_of(helpers.begin(), helpers.end(), ended); }, 2000));
    for (pid_t helper : helpers)
        EXPECT_TRUE(ended(helper)) << helper << " " << commandLineOf(helper);
}

// A start page whose script is a pipe that never delivers (a hung drive):
// the page shows without it, the screenshot is taken, the viewer ends.
TEST(ViewerExitTest, AScreenshotOfAPageWithAStuckScriptEndsInTime)
{
    harness::ScratchFolder scratch;
    std::filesystem::copy(QUORANT_DEMO_DIR, scratch.path() / "install", std::filesystem::copy_options::recursive);
    const auto html = scratch.path() / "install/drives/D/Documentation/PX-400/Vorda_Data/html";
    scratch.write(html.lexically_relative(scratch.path()) / "StartETK.html",
                  "<!DOCTYPE html><title>Stuck Script</title><script src=\"stuck.js\"></script><h1>Stuck</h1>");
    ASSERT_EQ(::mkfifo((html / "stuck.js").c_str(), 0600), 0);

    QProcess viewer;
    viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    viewer.start(QStringLiteral(QUORANT_VIEWER),
                 {QStringLiteral("--offscreen"), QStringLiteral("--install"),
                  QString::fromStdString((scratch.path() / "install").string()), QStringLiteral("--screenshot"),
                  QString::fromStdString((scratch.path() / "shot.png").string()), QStringLiteral("--timeout"),
                  QStringLiteral("10")});
    ASSERT_TRUE(viewer.waitForFinished(20000)) << "still running after " << clock.elapsed() << " ms";
    EXPECT_EQ(viewer.exitCode(), 0);
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "shot.png"));
}

} // namespace
} // namespace quorant::tests
