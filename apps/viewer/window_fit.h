#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTimer>

class QWidget;

namespace quorant::viewer {

// Keeps the panel's window fitting the control: a window is brought back
// to the control's size after any resize (a resize storm may leave it
// smaller, cutting off the footer); a full-screen one keeps the control
// in its middle. On a screen too small for the control the footer stays on
// the screen, at its bottom edge, and the header is what is cut off: the
// operator keeps Back, Exit and the rest in reach. That is said once, on
// standard error, when the window is first placed.
class WindowFit : public QObject {
    Q_OBJECT

public:
    // In full screen the control is a child of the window without a layout.
    WindowFit(QWidget& window, QWidget& control, bool fullScreen);

    // Where a control of this size goes in an area of that size.
    static QPoint placeIn(const QSize& area, const QSize& control);
    // The warning for a control larger than its screen, in the screen's
    // pixels; empty when it fits.
    static QString shortfall(const QSize& screenPixels, const QSize& controlPixels);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    void sayIfTooSmall();

    QWidget& window_;
    QWidget& control_;
    bool fullScreen_;
    bool told_ = false;
    QTimer settle_;
};

} // namespace quorant::viewer
