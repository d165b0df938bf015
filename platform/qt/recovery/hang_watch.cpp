#include "platform/qt/recovery/hang_watch.h"

#include "platform/posix/process_usage.h"

#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <algorithm>

namespace quorant::qt {

namespace {

// How often the memory is read while a ping goes unanswered.
constexpr int MemoryWatchMilliseconds = 100;

} // namespace

HangWatch::HangWatch(QWebEnginePage& page, std::chrono::milliseconds interval, std::chrono::milliseconds deadline,
                     std::function<bool(qint64)> mayPing, QObject* parent)
    : QObject(parent), page_(page), interval_(interval), deadline_(deadline), mayPing_(std::move(mayPing)),
      alarm_([this] { QMetaObject::invokeMethod(this, &HangWatch::wake, Qt::QueuedConnection); })
{
    memoryWatch_.setInterval(MemoryWatchMilliseconds);
    connect(&memoryWatch_, &QTimer::timeout, this, [this] { notePeakMemory(page_.renderProcessPid()); });
    connect(&pinger_, &QTimer::timeout, this, &HangWatch::ping);
    pinger_.start(interval_);
}

void HangWatch::wake()
{
    calmAnswers_ = 0;
    if (!resting())
        return;
    alarm_.cancel();
    pinger_.start(interval_);
    ping();
}

void HangWatch::forgetWaiting()
{
    answered_ = sent_;
    memoryWatch_.stop();
}

void HangWatch::notePeakMemory(qint64 pid)
{
    if (const long kib = posix::peakResidentKib(pid); kib > 0)
        peakKib_ = kib;
}

void HangWatch::ping()
{
    const qint64 pid = page_.renderProcessPid();
    if (!mayPing_(pid)) {
        forgetWaiting();
        return;
    }
    if (waiting()) {
        if (!memoryWatch_.isActive())
            memoryWatch_.start();
        if (sentAt_.elapsed() >= deadline_.count())
            emit hung(pid, sentAt_.elapsed());
        return;
    }
    const quint64 serial = ++sent_;
    sentAt_.start();
    QPointer<HangWatch> self(this);
    page_.runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld, [self, serial, pid](const QVariant&) {
        if (self)
            self->pingAnswered(serial, pid);
    });
}

// The memory is read here rather than with the ping, so that the GUI
// thread's two short stretches of work do not add up to one longer one.
// The engine also calls back while it deletes the page, so the renderer is
// the one that was pinged, not the page's.
void HangWatch::pingAnswered(quint64 serial, qint64 pid)
{
    answered_ = std::max(answered_, serial);
    if (!waiting()) {
        memoryWatch_.stop();
        emit answered();
    }
    notePeakMemory(pid);
    if (!waiting() && pid == page_.renderProcessPid())
        restIfCalm(pid);
}

void HangWatch::restIfCalm(qint64 pid)
{
    const std::chrono::milliseconds cpu = posix::cpuTime(pid);
    const bool sameRenderer = pid == calmPid_ && sinceAnswer_.isValid();
    const bool calm = sameRenderer && (cpu - cpuAtAnswer_).count() * 100 < QuietPercent * sinceAnswer_.elapsed();
    calmAnswers_ = calm ? calmAnswers_ + 1 : 0;
    calmPid_ = pid;
    cpuAtAnswer_ = cpu;
    sinceAnswer_.start();
    if (calmAnswers_ < 2 || resting())
        return;
    // Without an alarm the watch keeps pinging.
    if (alarm_.set(pid, QuietCpu))
        pinger_.stop();
}

} // namespace quorant::qt
