#pragma once

#include <QObject>
#include <QTimer>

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hide();

    QTimer idle_;
    bool hidden_ = false;
};

} // namespace quorant::viewer
