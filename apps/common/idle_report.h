#pragma once

#include "apps/common/thread_activity.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>
#include <thread>

namespace quorant {

// What a program costs while it only shows its page. start() waits
// SettleSeconds, then watches for the given number of seconds and prints
// one line on standard output and ends the application with 0:
//
//   idle: cpu-percent=P wakeups-per-s=W longest-busy-ms=B processes=N
//
// and after it one line per thread (printThreads). cpu-percent is the CPU
// time of all threads of the program and of every process below it, in
// percent of one core; wakeups-per-s their context switches a second, those
// of threads that began or ended in the window included (ThreadActivity,
// sampled on a thread of the report's own, which is left out); longest-busy-ms the GUI thread's longest stretch from
// waking up to waiting again, the longest the program could not answer. Its
// work after a wake-up comes as posted events, and as timers, sockets and
// window-system events handled before the next posted ones: the stretch
// starts at whichever comes first.
class IdleReport : public QObject {
    Q_OBJECT

public:
    static constexpr int SettleSeconds = 20;

    explicit IdleReport(int seconds, QObject* parent = nullptr);

    void start();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void beginWatching();
    void report();

    int seconds_;
    QTimer phase_;
    QElapsedTimer window_;
    QElapsedTimer busy_;
    qint64 longestBusyNanoseconds_ = 0;
    std::optional<ThreadActivity> activity_;
    std::jthread sampler_;
};

} // namespace quorant
