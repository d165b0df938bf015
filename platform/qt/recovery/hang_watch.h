#pragma once

#include "platform/posix/cpu_alarm.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QWebEnginePage;

namespace quorant::qt {

// Pings the page's renderer with an empty script at each interval and
// tells when one goes unanswered past the deadline: the renderer hangs.
// While a ping waits it reads the renderer's peak memory often, since a
// renderer that fills its memory is too busy to answer and may die of it
// before the next ping.
//
// A renderer at rest is not pinged: once two answers in a row come from a
// renderer that used almost no CPU time between them, the watch sleeps
// until the renderer has used QuietCpu more (a script that starts to loop,
// an animation) or until wake() (input, a load, a navigation), and then
// pings again at once. A renderer that hangs without using the CPU while
// nothing is asked of it is found at the next input or load.
class HangWatch : public QObject {
    Q_OBJECT

public:
    // The CPU time that ends a rest: a loop uses it in a tenth of a second.
    static constexpr std::chrono::milliseconds QuietCpu{100};
    // A renderer that uses less than this share of a core between two
    // answers is at rest.
    static constexpr int QuietPercent = 2;

    // mayPing: asked with the renderer at each interval; false skips this
    // one and forgets a ping that waits.
    HangWatch(QWebEnginePage& page, std::chrono::milliseconds interval, std::chrono::milliseconds deadline,
              std::function<bool(qint64 pid)> mayPing, QObject* parent);

    // Whether a ping waits for its answer.
    bool waiting() const noexcept { return answered_ < sent_; }
    // Forgets a ping that waits (its renderer has ended).
    void forgetWaiting();
    // Whether the watch sleeps, the renderer being at rest.
    bool resting() const noexcept { return !pinger_.isActive(); }
    // Something may give the renderer work: pings again at once if at rest.
    void wake();

    // The most the renderer has held, in KiB, as last read; 0 before.
    long peakKib() const noexcept { return peakKib_; }
    void notePeakMemory(qint64 pid);
    void forgetPeak() noexcept { peakKib_ = 0; }

signals:
    // The renderer has not answered for that long.
    void hung(qint64 pid, qint64 silentMilliseconds);
    // Every ping sent has its answer.
    void answered();

private:
    void ping();
    void pingAnswered(quint64 serial, qint64 pid);
    // After an answer: rests when the renderer has been at rest for two
    // answers in a row.
    void restIfCalm(qint64 pid);

    QWebEnginePage& page_;
    std::chrono::milliseconds interval_;
    std::chrono::milliseconds deadline_;
    std::function<bool(qint64)> mayPing_;
    QTimer pinger_;
    QTimer memoryWatch_;
    QElapsedTimer sentAt_;
    quint64 sent_ = 0;
    quint64 answered_ = 0;
    long peakKib_ = 0;
    // The renderer's CPU time at the last answer, and when that came.
    qint64 calmPid_ = 0;
    std::chrono::milliseconds cpuAtAnswer_{};
    QElapsedTimer sinceAnswer_;
    int calmAnswers_ = 0;
    posix::CpuAlarm alarm_;
};

} // namespace quorant::qt
