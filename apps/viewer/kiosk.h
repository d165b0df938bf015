#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace quorant::viewer {

// The exit code of the viewer when the operator presses Exit in kiosk
// mode: a service manager restarts it, or hands the screen back to the
// panel, on this code (see docs/kiosk.md).
inline constexpr int KioskExitCode = 10;

// Hides the mouse pointer after a while without movement, and shows it
// again at the next movement or touch; for the whole application.
class PointerHider : public QObject {
    Q_OBJECT

public:
    static constexpr int IdleMilliseconds = 3000;

    explicit PointerHider(QObject* parent = nullptr);
    ~PointerHider() override;

    bool isHidden() const noexcept { return hidden_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hide();

    QTimer idle_;
    bool hidden_ = false;
};

// Keeps the panel's window fitting the control: a window is brought back
// to the control's size after any resize (a resize storm may leave it
// smaller, cutting off the footer); a full-screen one keeps the control
// in its middle.
class WindowFit : public QObject {
    Q_OBJECT

public:
    WindowFit(QWidget& window, QWidget& control, bool fullScreen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QWidget& window_;
    QWidget& control_;
    bool fullScreen_;
    QTimer settle_;
};

} // namespace quorant::viewer
