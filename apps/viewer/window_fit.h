#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace quorant::viewer {

// Keeps the panel's window fitting the control: a window is brought back
// to the control's size after any resize (a resize storm may leave it
// smaller, cutting off the footer); a full-screen one keeps the control
// in its middle. A screen too small for the control cuts off its bottom,
// the footer with Exit: that is said once, on standard error, when the
// window is first placed.
class WindowFit : public QObject {
    Q_OBJECT

public:
    WindowFit(QWidget& window, QWidget& control, bool fullScreen);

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
