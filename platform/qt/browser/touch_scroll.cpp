/*
 * Turns left-button mouse input on the page into touch-like scrolling. Presses, moves and releases
 * are held back from the engine: a short one is replayed as a click on release, a longer one
 * becomes wheel events, and a quick lift goes on as a glide run by a timer. The events made here
 * pass through the same filter, so replaying_ is set while they are sent; without it they would be
 * caught again.
 */
#include "platform/qt/browser/touch_scroll.h"

#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace quorant::qt {

namespace {

// A finger wobbles; a move this far is a drag.
constexpr qreal DragDistance = 12;
constexpr int GlideMilliseconds = 16;
constexpr qreal GlideFriction = 0.94;
constexpr qreal GlideStartSpeed = 0.3; // pixels per millisecond
constexpr qreal GlideStopSpeed = 0.03;

} // namespace

TouchScroll::TouchScroll(QWidget& view, int scrollbarWidth) : QObject(&view), view_(view), edge_(scrollbarWidth)
{
    view_.installEventFilter(this);
    // Children already there are watched here, later ones through ChildAdded.
    for (QObject* child : view_.children())
        watch(child);
    glide_.setInterval(GlideMilliseconds);
    connect(&glide_, &QTimer::timeout, this, &TouchScroll::glideStep);
}

void TouchScroll::watch(QObject* child)
{
    // The engine draws the page in a child widget of the view, made anew
    // when the page's renderer is, and the view's focus proxy once made.
    if (auto* widget = qobject_cast<QWidget*>(child))
        widget->installEventFilter(this);
}

bool TouchScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &view_) {
        if (event->type() == QEvent::ChildAdded)
            watch(static_cast<QChildEvent*>(event)->child());
        return false;
    }
    // Only the page: the panel's notices over it are widgets of their own.
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target != view_.focusProxy() || replaying_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return onPress(*target, *static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove: return onMove(*target, *static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease: return onRelease(*target, *static_cast<QMouseEvent*>(event));
    default: return false;
    }
}

bool TouchScroll::onPress(QWidget& target, QMouseEvent& event)
{
    // Comes before the button test, so a press of another button stops the glide too.
    glide_.stop();
    if (event.button() != Qt::LeftButton)
        return false;
    const QPointF at = event.position();
    // Presses in the right and bottom strips go to the engine, so its scrollbars can be dragged.
    // With a width of 800 and an edge of 32, the right strip starts at x = 768.
    if (at.x() >= target.width() - edge_ || at.y() >= target.height() - edge_)
        return false;
    // A double click is remembered for the replay only if the last press was on the same widget
    // and has ended.
    doubleClick_ = event.type() == QEvent::MouseButtonDblClick && state_ == State::Idle && target_.data() == &target;
    state_ = State::Pressed;
    target_ = &target;
    pressPos_ = lastPos_ = at;
    velocity_ = {};
    sinceMove_.start();
    return true;
}

bool TouchScroll::onMove(QWidget& target, QMouseEvent& event)
{
    if (state_ == State::Idle || &target != target_.data())
        return false;
    const QPointF at = event.position();
    if (state_ == State::Pressed) {
        // Horizontal and vertical distance are added: 6 + 5 is still a tap, 7 + 5 a drag. lastPos_
        // stays at the press meanwhile, so the first scroll makes up the whole distance.
        if ((at - pressPos_).manhattanLength() < DragDistance)
            return true;
        state_ = State::Dragging;
    }
    const QPointF moved = at - lastPos_;
    // At least 1 ms, as two moves within the same millisecond would divide by zero.
    const auto elapsed = static_cast<qreal>(std::max<qint64>(1, sinceMove_.restart()));
    // Smoothed, so one late event does not decide the glide.
    velocity_ = 0.5 * velocity_ + 0.5 * (-moved / elapsed);
    lastPos_ = at;
    scrollBy(target, -moved);
    return true;
}

bool TouchScroll::onRelease(QWidget& target, QMouseEvent& event)
{
    if (state_ == State::Idle || &target != target_.data() || event.button() != Qt::LeftButton)
        return false;
    const State was = state_;
    state_ = State::Idle;
    if (was == State::Pressed) {
        replayClick(target, event);
        return true;
    }
    // A finger that stopped before lifting does not glide.
    if (sinceMove_.elapsed() < 100 && std::hypot(velocity_.x(), velocity_.y()) > GlideStartSpeed)
        glide_.start();
    return true;
}

// Both events use the press position, so the finger's wobble does not reach the page as a small
// drag.
void TouchScroll::replayClick(QWidget& target, const QMouseEvent& release)
{
    replaying_ = true;
    const QPointF global = target.mapToGlobal(pressPos_);
    QMouseEvent press(doubleClick_ ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, pressPos_, pressPos_,
                      global, Qt::LeftButton, Qt::LeftButton, release.modifiers(), release.pointingDevice());
    QApplication::sendEvent(&target, &press);
    QMouseEvent lift(QEvent::MouseButtonRelease, pressPos_, pressPos_, global, Qt::LeftButton, Qt::NoButton,
                     release.modifiers(), release.pointingDevice());
    QApplication::sendEvent(&target, &lift);
    replaying_ = false;
}

void TouchScroll::scrollBy(QWidget& target, QPointF pixels)
{
    // The engine scrolls a wheel step of 120 by wheelScrollLines() lines
    // of 20 pixels, and scrolls whatever lies under the pointer.
    const qreal pixelsPer120 = 20.0 * std::max(1, QApplication::wheelScrollLines());
    // With 3 wheel lines, 120 units are 60 pixels: a finger moving up by 30 pixels gives pixels =
    // 30 and an angle of -60, which scrolls down. Movements that round to zero units send nothing.
    const QPoint angle((-pixels * 120.0 / pixelsPer120).toPoint());
    if (angle.isNull())
        return;
    const QPointF at = lastPos_;
    QWheelEvent wheel(at, target.mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    replaying_ = true;
    QApplication::sendEvent(&target, &wheel);
    replaying_ = false;
}

void TouchScroll::glideStep()
{
    // Each tick keeps 94 % of the speed. A glide starting at 1 pixel per ms scrolls about 15
    // pixels on its first tick and falls below the stop speed on the 57th, after some 0.9 s.
    velocity_ *= GlideFriction;
    if (!target_ || std::hypot(velocity_.x(), velocity_.y()) < GlideStopSpeed) {
        glide_.stop();
        return;
    }
    scrollBy(*target_, velocity_ * GlideMilliseconds);
}

} // namespace quorant::qt
