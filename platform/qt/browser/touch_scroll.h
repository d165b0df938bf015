#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>

class QMouseEvent;
class QWidget;

namespace quorant::qt {

// Scrolls a browser view by dragging with the left button, as a touch
// screen that sends mouse events drags: the page moves with the finger
// and glides on after a quick release; it selects no text. A press and
// release without a drag reach the page as a click. Presses on the view's
// right and bottom edges (its scrollbars) reach the page as they are.
class TouchScroll : public QObject {
    Q_OBJECT

public:
    TouchScroll(QWidget& view, int scrollbarWidth);

    bool isGliding() const { return glide_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject* child);
    bool onPress(QWidget& target, QMouseEvent& event);
    bool onMove(QWidget& target, QMouseEvent& event);
    bool onRelease(QWidget& target, QMouseEvent& event);
    void scrollBy(QWidget& target, QPointF pixels);
    void glideStep();
    void replayClick(QWidget& target, const QMouseEvent& release);

    enum class State { Idle, Pressed, Dragging };

    QWidget& view_;
    int edge_;
    State state_ = State::Idle;
    bool doubleClick_ = false;
    bool replaying_ = false;
    QPointer<QWidget> target_;
    QPointF pressPos_;
    QPointF lastPos_;
    QPointF velocity_; // pixels per millisecond, the page's way
    QElapsedTimer sinceMove_;
    QTimer glide_;
};

} // namespace quorant::qt
