#pragma once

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
class HangWatch : public QObject {
    Q_OBJECT

public:
    // mayPing: asked with the renderer at each interval; false skips this
    // one and forgets a ping that waits.
    HangWatch(QWebEnginePage& page, std::chrono::milliseconds interval, std::chrono::milliseconds deadline,
              std::function<bool(qint64 pid)> mayPing, QObject* parent);

    // Whether a ping waits for its answer.
    bool waiting() const noexcept { return answered_ < sent_; }
    // Forgets a ping that waits (its renderer has ended).
    void forgetWaiting();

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

    QWebEnginePage& page_;
    std::chrono::milliseconds deadline_;
    std::function<bool(qint64)> mayPing_;
    QTimer pinger_;
    QTimer memoryWatch_;
    QElapsedTimer sentAt_;
    quint64 sent_ = 0;
    quint64 answered_ = 0;
    long peakKib_ = 0;
};

} // namespace quorant::qt
