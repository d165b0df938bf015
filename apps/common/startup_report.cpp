#include "apps/common/startup_report.h"

#include "apps/common/process_memory.h"

#include <QCoreApplication>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <chrono>
#include <cstdio>

namespace quorant {

namespace {

// In a world of its own, so that the page's scripts neither see nor
// disturb it.
constexpr QWebEngineScript::ScriptWorldId ProbeWorld = QWebEngineScript::ApplicationWorld;
constexpr int PollMilliseconds = 2;

} // namespace

StartupReport::StartupReport(QWebEngineView& view, Ending ending, QObject* parent)
    : QObject(parent), view_(view), ending_(ending)
{
    connect(&view_, &QWebEngineView::loadFinished, this, &StartupReport::loaded);
    connect(&poll_, &QTimer::timeout, this, &StartupReport::poll);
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
    // The second animation frame runs once the first, with the loaded
    // page, has been drawn.
    waitingForFrame_ = true;
    view_.page()->runJavaScript(
        QStringLiteral("window.quorantDrawn = false;"
                       "requestAnimationFrame(() => requestAnimationFrame(() => { window.quorantDrawn = true; }));"),
        ProbeWorld);
    poll_.start(PollMilliseconds);
}

void StartupReport::poll()
{
    view_.page()->runJavaScript(QStringLiteral("window.quorantDrawn === true"), ProbeWorld,
                                [this](const QVariant& drawn) {
                                    if (drawn.toBool() && poll_.isActive())
                                        report();
                                });
}

void StartupReport::report()
{
    poll_.stop();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    const ProcessMemory memory = measureProcessMemory();
    std::printf("startup: painted-at=%lld.%06lld own-peak-kib=%ld processes=%d peak-kib=%ld pss-kib=%ld\n",
                micros / 1000000, micros % 1000000, memory.ownPeak, memory.processes, memory.treePeak, memory.treePss);
    std::fflush(stdout);
    if (ending_ == ExitWhenDrawn)
        QCoreApplication::exit(0);
    else
        emit drawn();
}

} // namespace quorant
