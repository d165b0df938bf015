/*
 * Reacts to resizes of the window or the control and puts the window right again. The event filter
 * only starts a timer; the work is done in fit once the event loop gets to it, so a burst of
 * resizes ends in one correction. The first fit also compares the control with the screen and may
 * print a warning.
 */
#include "apps/viewer/window_fit.h"

#include <QEvent>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace quorant::viewer {

namespace {

// A logical size of 1280 x 800 at a ratio of 1.5 gives 1920 x 1200.
QSize inScreenPixels(const QSize& logical, qreal ratio) { return (QSizeF(logical) * ratio).toSize(); }

// The warning for a control larger than its screen, in the screen's
// pixels; empty when it fits.
QString shortfall(const QSize& screenPixels, const QSize& controlPixels)
{
    // A side with room to spare counts as 0. A control of 1280 x 1024 on a screen of 1280 x 800
    // lacks 224 rows and no columns.
    const int rows = std::max(0, controlPixels.height() - screenPixels.height());
    const int columns = std::max(0, controlPixels.width() - screenPixels.width());
    if (rows == 0 && columns == 0)
        return {};
    QStringList off;
    if (rows > 0)
        off << QStringLiteral("%1 rows at its bottom (the footer with Exit)").arg(rows);
    if (columns > 0)
        off << QStringLiteral("%1 columns at its right").arg(columns);
    // Each arg call fills the lowest marker left, so the calls have to stay in the order of the
    // numbers.
    return QStringLiteral("quorant-viewer: the screen (%1 x %2 pixels) is smaller than the control (%3 x %4): "
                          "%5 are off the screen; lay the control out for a smaller screen"
                          " (--resolution, or the variable \"parameter<.aufloesung>\")")
        .arg(screenPixels.width())
        .arg(screenPixels.height())
        .arg(controlPixels.width())
        .arg(controlPixels.height())
        .arg(off.join(QStringLiteral(" and ")));
}

} // namespace

WindowFit::WindowFit(QWidget& window, QWidget& control, bool fullScreen)
    : QObject(&window), window_(window), control_(control), fullScreen_(fullScreen)
{
    // Without single shot, an interval of 0 would run fit on every turn of the event loop.
    settle_.setSingleShot(true);
    settle_.setInterval(0);
    connect(&settle_, &QTimer::timeout, this, &WindowFit::fit);
    window_.installEventFilter(this);
    control_.installEventFilter(this);
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event)
{
    // Starting a timer that is already waiting restarts it, so one fit follows however many
    // resizes came before.
    if (event->type() == QEvent::Resize && (watched == &window_ || watched == &control_))
        settle_.start();
    // The event is passed on, so the widget still handles its own resize.
    return QObject::eventFilter(watched, event);
}

void WindowFit::fit()
{
    sayIfTooSmall();
    if (fullScreen_) {
        if (!window_.isFullScreen())
            window_.showFullScreen();
        return;
    }
    // The resize below raises another event and so another fit; that one finds equal sizes and
    // stops there.
    if (window_.size() != control_.size()) {
        // This comes before the resize, which is held within the window's size limits and could
        // not leave an earlier fixed size.
        window_.setFixedSize(control_.size());
        window_.resize(control_.size());
    }
}

void WindowFit::sayIfTooSmall()
{
    if (told_)
        return;
    // Set whether or not a warning follows, so that only the first fit checks.
    told_ = true;
    const QScreen* screen = window_.screen();
    const qreal ratio = screen->devicePixelRatio();
    const QString warning =
        shortfall(inScreenPixels(screen->geometry().size(), ratio), inScreenPixels(control_.size(), ratio));
    if (!warning.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(warning));
}

} // namespace quorant::viewer
