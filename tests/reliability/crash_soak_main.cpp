// quorant-crash-soak: the catalogue view on the demo installation, its
// renderer killed again and again in one process, each time brought back
// by the view's own recovery, with the threads, open files and memory that
// each crash leaves behind.
//
//   quorant-crash-soak DEMO_FOLDER [CRASHES] [--max-growth-percent P]
//
// Runs offscreen unless another platform is asked for. After each
// recovered crash prints this process's threads, open file descriptors
// and resident size, the engine's helper processes and their proportional
// set size; at the end the growth from the fifth crash (caches settled) to
// the last. With --max-growth-percent the exit status is 1 when the
// resident size grew more, or threads or descriptors (the lowest of the last
// few crashes) grew beyond a small margin; 2 when a crash is not recovered
// in time.

#include "apps/common/process_memory.h"
#include "component/quorant_widget_p.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/widgets/heading_widget.h"
#include "testing/harness/scratch_folder.h"
#include "testing/qt/event_wait.h"
#include "testing/qt/soak_arguments.h"
#include "tests/reliability/demo_services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

using namespace quorant;

constexpr int SettledCrash = 5;
constexpr int RecoveryMilliseconds = 20000;
// Threads and descriptors come and go with the engine's work, so one sample
// can stand a few above the rest: the end counts by the lowest of the last
// few samples. A leak per crash shows as growth far beyond the margin.
constexpr int CountMargin = 4;
constexpr int EndSamples = 3;

int entriesIn(const char* folder)
{
    return static_cast<int>(
        QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

// Every crash is brought back, quickly: the soak counts what each recovery
// leaves, not how the back-off spaces them.
QuorantSettings soakSettings(const QDir& demo, const QString& errorLog)
{
    QuorantSettings services = reliability::demoSettings(demo, errorLog);
    services.recovery().setFirstBackOff(std::chrono::milliseconds(50));
    services.recovery().setMaxBackOff(std::chrono::milliseconds(50));
    services.recovery().setRestartLimit(1 << 30);
    return services;
}

struct Sample {
    int threads = 0;
    int descriptors = 0;
    ProcessMemory memory;
};

Sample sample() { return Sample{entriesIn("/proc/self/task"), entriesIn("/proc/self/fd"), measureProcessMemory()}; }

} // namespace

int main(int argc, char** argv)
{
    harness::runOffscreenUnlessAsked();
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    const std::optional<double> maxGrowthPercent = harness::takeMaxGrowthPercent(arguments);
    const int crashes = arguments.size() > 2 ? arguments.at(2).toInt() : 200;
    if (arguments.size() < 2 || arguments.size() > 3 || crashes < SettledCrash + EndSamples) {
        std::fprintf(stderr, "usage: quorant-crash-soak DEMO_FOLDER [CRASHES >= %d] [--max-growth-percent P]\n",
                     SettledCrash + EndSamples);
        return 2;
    }
    const quorant::harness::ScratchFolder scratch;
    QuorantWidget view(
        soakSettings(QDir(arguments.at(1)), QString::fromStdString((scratch.path() / "errors.log").string())));
    view.show();
    qt::WebEngineBrowser& browser = *QuorantWidgetPrivate::get(view).browser();
    const qt::HeadingWidget& heading = *QuorantWidgetPrivate::get(view).heading();
    const auto shown = [&] {
        return browser.page()->renderProcessPid() > 0 && !browser.isNoticeShown() && !browser.isBusy() &&
               heading.text() == browser.title();
    };
    if (!harness::waitInEventLoop(shown, RecoveryMilliseconds)) {
        std::fprintf(stderr, "the start page did not load\n");
        return 2;
    }

    Sample settled;
    Sample last;
    int endThreads = std::numeric_limits<int>::max();
    int endDescriptors = std::numeric_limits<int>::max();
    QElapsedTimer clock;
    clock.start();
    std::printf("%5s %8s %6s %12s %6s %13s %9s\n", "crash", "threads", "fds", "own-rss-kib", "procs", "tree-pss-kib",
                "back-ms");
    for (int crash = 1; crash <= crashes; ++crash) {
        const qint64 renderer = browser.page()->renderProcessPid();
        QElapsedTimer back;
        back.start();
        ::kill(static_cast<pid_t>(renderer), SIGKILL);
        const bool recovered =
            harness::waitInEventLoop(
                [&] { return browser.isNoticeShown() || browser.page()->renderProcessPid() != renderer; },
                RecoveryMilliseconds) &&
            harness::waitInEventLoop(shown, RecoveryMilliseconds);
        if (!recovered) {
            std::fprintf(stderr, "crash %d: the page did not come back\n", crash);
            return 2;
        }
        last = sample();
        std::printf("%5d %8d %6d %12ld %6d %13ld %9lld\n", crash, last.threads, last.descriptors,
                    last.memory.ownResident, last.memory.processes, last.memory.treePss,
                    static_cast<long long>(back.elapsed()));
        std::fflush(stdout);
        if (crash == SettledCrash)
            settled = last;
        if (crash > crashes - EndSamples) {
            endThreads = std::min(endThreads, last.threads);
            endDescriptors = std::min(endDescriptors, last.descriptors);
        }
    }
    const double growth = 100.0 * static_cast<double>(last.memory.ownResident - settled.memory.ownResident) /
                          static_cast<double>(settled.memory.ownResident);
    std::printf("after crash %d: %d threads, %d fds, %ld KiB; after crash %d: %d threads, %d fds, %ld KiB "
                "(%+.2f %%); %.1f s in all\n",
                SettledCrash, settled.threads, settled.descriptors, settled.memory.ownResident, crashes, last.threads,
                last.descriptors, last.memory.ownResident, growth, double(clock.elapsed()) / 1000.0);
    if (maxGrowthPercent && (growth > *maxGrowthPercent || endThreads > settled.threads + CountMargin ||
                             endDescriptors > settled.descriptors + CountMargin)) {
        std::printf("grew beyond the bounds: %.2f %% memory, %+d threads, %+d fds\n", *maxGrowthPercent,
                    endThreads - settled.threads, endDescriptors - settled.descriptors);
        return 1;
    }
    return 0;
}
