/*
 * Two single-shot timers follow the wall clock: one emits minuteTurned and sets both up again, the
 * other announces the next minute shortly before it. drawAhead has the worker fill a future;
 * pictureAt takes that picture if it is ready and for the minute asked, or else draws on the
 * calling thread.
 */
#include "platform/qt/widgets/minute_clock.h"

#include <QDateTime>
#include <QPromise>

#include <chrono>
#include <memory>

namespace quorant::qt {

namespace {

// The timer may fire a little early; this late, the new minute has begun.
constexpr qint64 TurnLateMilliseconds = 20;
// Time enough for the worker to draw, and for a round trip to the display.
constexpr qint64 ComingMilliseconds = 500;

} // namespace

MinuteClock::MinuteClock(QObject* parent) : QObject(parent)
{
    turn_.setSingleShot(true);
    turn_.setTimerType(Qt::PreciseTimer);
    connect(&turn_, &QTimer::timeout, this, [this] {
        emit minuteTurned();
        waitForNextMinute();
    });
    coming_.setSingleShot(true);
    connect(&coming_, &QTimer::timeout, this, [this] { emit minuteComing(currentMinute() + 1); });
    drawer_.setMaxThreadCount(1);
    drawer_.setExpiryTimeout(-1);
    waitForNextMinute();
}

qint64 MinuteClock::currentMinute() { return QDateTime::currentMSecsSinceEpoch() / MinuteMilliseconds; }

void MinuteClock::setFace(const ClockFace& face)
{
    face_ = face;
    shown_ = {};
    next_ = {};
}

const QImage& MinuteClock::pictureAt(qint64 minute)
{
    if (shown_.minute != minute) {
        // A default QFuture counts as finished but holds no result, so the count is checked before
        // result() is called.
        if (next_.isFinished() && next_.resultCount() > 0 && next_.result().minute == minute)
            shown_ = next_.takeResult();
        else
            shown_ = face_.draw(minute);
    }
    return shown_.image;
}

void MinuteClock::drawAhead(qint64 minute)
{
    auto promise = std::make_shared<QPromise<ClockPicture>>();
    next_ = promise->future();
    // The worker draws with its own copy of the face, so setFace can replace face_ meanwhile.
    // QPromise is move-only, hence the shared pointer.
    drawer_.start([face = face_, minute, promise] {
        promise->start();
        promise->addResult(face.draw(minute));
        promise->finish();
    });
}

void MinuteClock::waitForNextMinute()
{
    // Measured anew each time, so timer delays do not add up: with 800 ms left, turn_ gets 820 and
    // coming_ 300.
    const qint64 left = MinuteMilliseconds - QDateTime::currentMSecsSinceEpoch() % MinuteMilliseconds;
    turn_.start(std::chrono::milliseconds(left + TurnLateMilliseconds));
    if (left > ComingMilliseconds)
        coming_.start(std::chrono::milliseconds(left - ComingMilliseconds));
}

} // namespace quorant::qt
