#include "platform/qt/browser/prompt_frames.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimerEvent>
#include <QWidget>

namespace quorant::qt {

namespace {

// The view's own batching timer, as Qt Quick's widget starts it.
constexpr int BatchingMilliseconds = 5;
// A third frame within this time of two others: the page animates.
constexpr qint64 AnimationMilliseconds = 100;

} // namespace

PromptFrames::PromptFrames(QWidget& view) : QObject(&view), view_(view)
{
    clock_.start();
    earlierFrames_.fill(-AnimationMilliseconds);
    connect(QAbstractEventDispatcher::instance(view.thread()), &QAbstractEventDispatcher::aboutToBlock, this,
            &PromptFrames::drawWaitingFrame);
}

void PromptFrames::drawWaitingFrame()
{
    QObject* widget = pageWidget();
    const std::optional<int> timerId = widget ? batchingTimer(*widget) : std::nullopt;
    if (!timerId) {
        frameSeen_ = false;
        return;
    }
    // Still the frame seen before, left to the batching.
    if (frameSeen_)
        return;
    const bool batched = animates();
    earlierFrames_ = {earlierFrames_[1], clock_.elapsed()};
    frameSeen_ = batched;
    if (batched)
        return;
    // The widget's own handling of its timer: it draws and stops it.
    QTimerEvent due(*timerId);
    QCoreApplication::sendEvent(widget, &due);
}

// The widget's batching timer while a frame waits on it.
std::optional<int> PromptFrames::batchingTimer(QObject& widget) const
{
    const auto timers = QAbstractEventDispatcher::instance(thread())->registeredTimers(&widget);
    for (const QAbstractEventDispatcher::TimerInfo& timer : timers) {
        if (timer.interval == BatchingMilliseconds && timer.timerType == Qt::PreciseTimer)
            return timer.timerId;
    }
    return std::nullopt;
}

bool PromptFrames::animates() const { return clock_.elapsed() - earlierFrames_[0] < AnimationMilliseconds; }

// The engine draws the page in a child widget of the view, made anew with
// each renderer.
QObject* PromptFrames::pageWidget()
{
    if (pageWidget_ && pageWidget_->isVisible())
        return pageWidget_;
    pageWidget_ = nullptr;
    for (QWidget* child : view_.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->inherits("QQuickWidget") && child->isVisible()) {
            pageWidget_ = child;
            break;
        }
    }
    return pageWidget_;
}

} // namespace quorant::qt
