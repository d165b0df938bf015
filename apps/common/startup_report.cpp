/*
 * Reports when the first page was drawn and how much memory it took by then. A successful load
 * starts the frame probe, whose drawn() leads to report(); a failed one ends the application with
 * 1.
 */
#include "apps/common/startup_report.h"

#include "apps/common/process_memory.h"

#include <QCoreApplication>
#include <QWebEngineView>

#include <chrono>
#include <cstdio>

namespace quorant {

StartupReport::StartupReport(QWebEngineView& view, Ending ending, QObject* parent)
    : QObject(parent), view_(view), frame_(view), ending_(ending)
{
    connect(&view_, &QWebEngineView::loadFinished, this, &StartupReport::loaded);
    connect(&frame_, &FrameProbe::drawn, this, &StartupReport::report);
}

void StartupReport::loaded(bool ok)
{
    // Only the first page counts.
    if (waitingForFrame_)
        return;
    if (!ok) {
        std::fprintf(stderr, "startup: the page %s did not load\n", qPrintable(view_.url().toDisplayString()));
        QCoreApplication::exit(1);
        return;
    }
    // Set before the probe starts and never cleared, so later loads do not start it again.
    waitingForFrame_ = true;
    frame_.start();
}

void StartupReport::report()
{
    // Wall-clock time, taken before the memory is measured so that this does not delay it.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    const ProcessMemory memory = measureProcessMemory();
    // The microseconds are padded to six digits: 1500000042 prints as 1500.000042.
    std::printf("startup: painted-at=%lld.%06lld own-peak-kib=%ld processes=%d peak-kib=%ld pss-kib=%ld\n",
                micros / 1000000, micros % 1000000, memory.ownPeak, memory.processes, memory.treePeak, memory.treePss);
    std::fflush(stdout);
    if (ending_ == ExitWhenDrawn)
        QCoreApplication::exit(0);
    else
        emit drawn();
}

} // namespace quorant
