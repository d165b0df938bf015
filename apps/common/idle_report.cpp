/*
 * Measures an idle program in two phases run by one single-shot timer: start() lets it settle,
 * beginWatching() opens the window, and report() closes it, prints and quits. Meanwhile the GUI
 * thread times its own busy stretches and a second thread samples the CPU use.
 */
#include "apps/common/idle_report.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace quorant {

IdleReport::IdleReport(int seconds, QObject* parent) : QObject(parent), seconds_(seconds)
{
    phase_.setSingleShot(true);
}

void IdleReport::start()
{
    phase_.callOnTimeout(this, &IdleReport::beginWatching);
    phase_.start(SettleSeconds * 1000);
}

void IdleReport::beginWatching()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
        if (!busy_.isValid())
            busy_.start();
    });
    QCoreApplication::instance()->installEventFilter(this);
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (busy_.isValid())
            longestBusyNanoseconds_ = std::max(longestBusyNanoseconds_, busy_.nsecsElapsed());
        busy_.invalidate();
    });
    // The timer is used again, so the old connection must go, or its next timeout would begin
    // watching a second time.
    phase_.disconnect(this);
    phase_.callOnTimeout(this, &IdleReport::report);
    // Built inside the thread, so that gettid() names the sampler itself. The GUI thread touches
    // activity_ only after the join in report().
    sampler_ = std::jthread([this](std::stop_token stop) {
        activity_.emplace(::getpid(), ::gettid());
        activity_->sampleUntil(stop);
    });
    window_.start();
    phase_.start(seconds_ * 1000);
}

bool IdleReport::eventFilter(QObject* watched, QEvent* event)
{
    // The dispatcher says it is awake only when it turns to the posted
    // events; the timers and sockets it woke for come before that.
    if (!busy_.isValid())
        busy_.start();
    return QObject::eventFilter(watched, event);
}

void IdleReport::report()
{
    QCoreApplication::instance()->removeEventFilter(this);
    sampler_.request_stop();
    sampler_.join();
    // The measured time is used, not seconds_, because the timer may fire late.
    const double seconds = static_cast<double>(window_.nsecsElapsed()) / 1e9;
    std::printf("idle: cpu-percent=%.3f wakeups-per-s=%.2f longest-busy-ms=%.2f processes=%d\n",
                static_cast<double>(activity_->cpuNanoseconds()) / 1e9 / seconds * 100,
                static_cast<double>(activity_->switches()) / seconds,
                static_cast<double>(longestBusyNanoseconds_) / 1e6, activity_->processes());
    printThreads(stdout, *activity_, seconds);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

} // namespace quorant
