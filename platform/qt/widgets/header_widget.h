#pragma once

#include "platform/qt/widgets/minute_clock.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace quorant::qt {

// The maker's header: the maker's logo (or, without one, the maker's name)
// at the left and the date and time (hours and minutes) at the right, on a
// light band. It paints; its MinuteClock says when the time's texts change
// and draws them ahead.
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
    // A redraw stalls the GUI thread for as long as it takes to paint and
    // hand to the display. So before the minute turns its texts are drawn
    // ahead and the display's wait is taken; at the turn only they are
    // painted.
    void prepareMinute(qint64 minute);

    QString logoFile_;
    QPixmap logo_;
    QString makerName_;
    QImage background_;
    MinuteClock clock_;
};

} // namespace quorant::qt
