#pragma once

#include <QFont>
#include <QImage>
#include <QPixmap>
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
    // The clock's pixels for one minute (minutes since the epoch).
    struct ClockPicture {
        qint64 minute = -1;
        QImage image;
    };

    QRect logoArea() const;
    // The right half, where the time and the date stand right-aligned.
    QRect clockArea() const;
    // The upper and the lower half of the logo's area: the time's and the
    // date's lines.
    QRect timeLine() const;
    QRect dateLine() const;
    // That part of the widget in the background's own pixels.
    QRectF backgroundPart(const QRect& area) const;
    // The clock's fonts and the area their texts may cover, and the band,
    // the rule and the logo or name: all drawn once per size and font.
    void prepareDrawing();
    ClockPicture drawClock(qint64 minute) const;
    const QImage& clockAt(qint64 minute);
    // A redraw stalls the GUI thread for as long as it takes to paint and
    // hand to the display. So the clock's next minute is drawn ahead, and
    // when the minute changes only the clock's texts are redrawn, from it.
    void tick();
    void drawNextMinute();
    void waitForNextMinute();

    QString logoFile_;
    QPixmap logo_;
    QString makerName_;
    QPixmap background_;
    QFont timeFont_;
    QFont dateFont_;
    QRect clockTextArea_;
    ClockPicture shown_;
    ClockPicture next_;
    QTimer clock_;
    QTimer ahead_;
};

} // namespace quorant::qt
