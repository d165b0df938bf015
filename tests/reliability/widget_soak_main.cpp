// quorant-widget-soak: the Qt widget created on the demo installation, its
// start page loaded by the real browser engine, and destroyed, again and
// again in one process, with the memory that each cycle leaves behind.
//
//   quorant-widget-soak DEMO_FOLDER [CYCLES] [--max-growth-percent P] [--bare-view]
//
// --bare-view cycles a bare QWebEngineView on the same start page instead,
// to tell the engine's own growth from the component's.
// Runs offscreen unless another platform is asked for. Prints the memory
// after each cycle (this process's resident size, and the proportional set
// size of it and the engine's helper processes) and the growth of this
// process's resident size from the fifth cycle (the engine's caches and
// first-use allocations settled) to the last. With --max-growth-percent
// the exit status is 1 when it grew more; 2 when a page does not load.

#include "apps/common/process_memory.h"
#include "testing/harness/scratch_folder.h"
#include "testing/qt/soak_arguments.h"
#include "tests/reliability/demo_services.h"

#include <quorant/process_variable_store.h>
#include <quorant/quorant_widget.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

using namespace quorant;
using reliability::demoSettings;

constexpr int SettledCycle = 5;
constexpr int LoadTimeoutMilliseconds = 30000;

// The demo's start page for machine 1, as the control finds it.
QString demoStartPage(const QDir& demo)
{
    return demo.absoluteFilePath(QStringLiteral("drives/D/Documentation/PX-400/Vorda_Data/html/StartETK.html"));
}

// Waits for loadFinished; false on a failed load or none in time.
bool waitForLoad(QWebEngineView& view)
{
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool loaded) {
        ok = loaded;
        loop.quit();
    });
    QTimer::singleShot(LoadTimeoutMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return ok;
}

// Lets deferred deletions and the engine's own clean-up run.
void settle()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

} // namespace

int main(int argc, char** argv)
{
    harness::runOffscreenUnlessAsked();
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    const bool bareView = arguments.removeAll(QStringLiteral("--bare-view")) > 0;
    const std::optional<double> maxGrowthPercent = harness::takeMaxGrowthPercent(arguments);
    const int cycles = arguments.size() > 2 ? arguments.at(2).toInt() : 50;
    if (arguments.size() < 2 || arguments.size() > 3 || cycles <= SettledCycle) {
        std::fprintf(stderr,
                     "usage: quorant-widget-soak DEMO_FOLDER [CYCLES > %d] [--max-growth-percent P] [--bare-view]\n",
                     SettledCycle);
        return 2;
    }
    const quorant::harness::ScratchFolder scratch;
    const QDir demo(arguments.at(1));
    const QuorantSettings settings =
        demoSettings(demo, QString::fromStdString((scratch.path() / "errors.log").string()));

    long settled = 0;
    long last = 0;
    std::printf("%5s %14s %14s %6s\n", "cycle", "own-rss-kib", "tree-pss-kib", "procs");
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        bool loaded = false;
        if (bareView) {
            QWebEngineView view;
            view.resize(1280, 764);
            view.load(QUrl::fromLocalFile(demoStartPage(demo)));
            view.show();
            loaded = waitForLoad(view);
        } else {
            QuorantWidget widget(settings);
            widget.show();
            loaded = waitForLoad(*widget.findChild<QWebEngineView*>());
        }
        if (!loaded) {
            std::fprintf(stderr, "cycle %d: the start page did not load\n", cycle);
            return 2;
        }
        settle();
        const ProcessMemory memory = measureProcessMemory();
        std::printf("%5d %14ld %14ld %6d\n", cycle, memory.ownResident, memory.treePss, memory.processes);
        std::fflush(stdout);
        if (cycle == SettledCycle)
            settled = memory.ownResident;
        last = memory.ownResident;
    }
    const double growth = 100.0 * static_cast<double>(last - settled) / static_cast<double>(settled);
    std::printf("resident after cycle %d: %ld KiB, after cycle %d: %ld KiB, growth %ld KiB (%.2f %%)\n", SettledCycle,
                settled, cycles, last, last - settled, growth);
    if (maxGrowthPercent && growth > *maxGrowthPercent) {
        std::printf("more than %.2f %% growth\n", *maxGrowthPercent);
        return 1;
    }
    return 0;
}
