#pragma once

#include "platform/qt/widgets/clock_face.h"

#include <QFuture>
#include <QImage>
#include <QPixmap>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

namespace quorant::qt {

// The maker's header: the maker's logo (or, without one, the maker's name)
// at the left and the date and time (hours and minutes) at the right, on a
// light band.
class HeaderWidget : public QWidget {
    Q_OBJECT

public:
    HeaderWidget(const QString& logoFile, const QString& makerName, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect logoArea() const;
    // The right half, where the time and the date stand right-aligned.
    QRect clockArea() const;
    // The upper and the lower half of the logo's area: the time's and the
    // date's lines.
    QRect timeLine() const;
    QRect dateLine() const;
    // The band, the rule and the logo or name, and the clock's face: all
    // drawn once per size and font.
    void prepareDrawing();
    const QImage& clockAt(qint64 minute);
    // A redraw stalls the GUI thread for as long as it takes to paint and
    // hand to the display. So when the minute changes only the clock's
    // texts are redrawn, from pixels a worker thread drew just before.
    void tick();
    void prepareNextMinute();
    void drawAhead(qint64 minute);
    // Before Qt paints over pixels the X server may still be reading, it
    // waits for a round trip to the server. That wait is taken here, just
    // before the minute, so that the minute's redraw is the paint alone.
    void settleDisplay();
    void waitForNextMinute();

    QString logoFile_;
    QPixmap logo_;
    QString makerName_;
    QImage background_;
    ClockFace face_;
    ClockPicture shown_;
    QFuture<ClockPicture> next_;
    QTimer clock_;
    QTimer ahead_;
    // One thread that stays: a new one each minute would cost the GUI
    // thread its start, and its end waits for a drawing under way. It is
    // made just before the first change of minute, not while the panel
    // starts.
    QThreadPool drawer_;
};

} // namespace quorant::qt
