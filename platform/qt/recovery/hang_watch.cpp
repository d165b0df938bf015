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
    : QObject(parent), page_(page), deadline_(deadline), mayPing_(std::move(mayPing))
{
    memoryWatch_.setInterval(MemoryWatchMilliseconds);
    connect(&memoryWatch_, &QTimer::timeout, this, [this] { notePeakMemory(page_.renderProcessPid()); });
    connect(&pinger_, &QTimer::timeout, this, &HangWatch::ping);
    pinger_.start(interval);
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
}

} // namespace quorant::qt
