/*
 * Watches the window and the control for resizes and corrects the window afterwards. eventFilter
 * only starts a timer; fit does the work when it fires. In a window, fit acts only if the sizes
 * differ, so the resize it causes leads to no endless round.
 */
#include "apps/viewer/window_fit.h"

#include <QEvent>
#include <QWidget>

namespace quorant::viewer {

WindowFit::WindowFit(QWidget& window, QWidget& control, bool fullScreen)
    : QObject(&window), window_(window), control_(control), fullScreen_(fullScreen)
{
    settle_.setSingleShot(true);
    // With 0 ms the timer fires once the pending events are handled, so a burst of resizes leads
    // to one fit.
    settle_.setInterval(0);
    connect(&settle_, &QTimer::timeout, this, &WindowFit::fit);
    window_.installEventFilter(this);
    control_.installEventFilter(this);
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == &window_ || watched == &control_))
        settle_.start();
    return QObject::eventFilter(watched, event);
}

void WindowFit::fit()
{
    if (fullScreen_) {
        if (!window_.isFullScreen())
            window_.showFullScreen();
        return;
    }
    if (window_.size() != control_.size()) {
        window_.setFixedSize(control_.size());
        window_.resize(control_.size());
    }
}

} // namespace quorant::viewer
