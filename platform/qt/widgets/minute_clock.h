#pragma once

#include "platform/qt/widgets/clock_face.h"

#include <QFuture>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

namespace quorant::qt {

// The header's clock over time: it tells when the minute is about to turn
// and when it has, and draws the coming minute's picture ahead on a worker
// thread of its own, so that the turn costs the GUI thread only the paint.
class MinuteClock : public QObject {
    Q_OBJECT

public:
    explicit MinuteClock(QObject* parent = nullptr);

    // Minutes since the epoch, now.
    static qint64 currentMinute();

    // The face to draw with; pictures of an earlier face are dropped.
    void setFace(const ClockFace& face);
    const ClockFace& face() const noexcept { return face_; }
    // The picture of that minute: the one drawn ahead when it is there,
    // else drawn now.
    const QImage& pictureAt(qint64 minute);
    // Has the worker draw that minute's picture.
    void drawAhead(qint64 minute);

signals:
    // Half a second before the minute turns, with the minute to come:
    // time enough to draw ahead.
    void minuteComing(qint64 minute);
    void minuteTurned();

private:
    void waitForNextMinute();

    ClockFace face_;
    ClockPicture shown_;
    QFuture<ClockPicture> next_;
    QTimer turn_;
    QTimer coming_;
    // One thread that stays: a new one each minute would cost the GUI
    // thread its start, and its end waits for a drawing under way. It is
    // made at the first drawing ahead, not while the panel starts.
    QThreadPool drawer_;
};

} // namespace quorant::qt
