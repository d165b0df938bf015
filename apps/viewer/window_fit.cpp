#include "apps/viewer/window_fit.h"

#include <QEvent>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace quorant::viewer {

namespace {

QSize inScreenPixels(const QSize& logical, qreal ratio) { return (QSizeF(logical) * ratio).toSize(); }

} // namespace

WindowFit::WindowFit(QWidget& window, QWidget& control, bool fullScreen)
    : QObject(&window), window_(window), control_(control), fullScreen_(fullScreen)
{
    settle_.setSingleShot(true);
    settle_.setInterval(0);
    connect(&settle_, &QTimer::timeout, this, &WindowFit::fit);
    window_.installEventFilter(this);
    control_.installEventFilter(this);
}

QPoint WindowFit::placeIn(const QSize& area, const QSize& control)
{
    const int top =
        control.height() <= area.height() ? (area.height() - control.height()) / 2 : area.height() - control.height();
    return {(area.width() - control.width()) / 2, top};
}

QString WindowFit::shortfall(const QSize& screenPixels, const QSize& controlPixels)
{
    const int rows = std::max(0, controlPixels.height() - screenPixels.height());
    const int columns = std::max(0, controlPixels.width() - screenPixels.width());
    if (rows == 0 && columns == 0)
        return {};
    QStringList off;
    if (rows > 0)
        off << QStringLiteral("%1 rows at its top").arg(rows);
    if (columns > 0)
        off << QStringLiteral("%1 columns at its sides").arg(columns);
    return QStringLiteral("quorant-viewer: the screen (%1 x %2 pixels) is smaller than the control (%3 x %4): "
                          "%5 are off the screen, the footer stays on it; lay the control out for a smaller "
                          "screen (--resolution, or the variable \"parameter<.aufloesung>\")")
        .arg(screenPixels.width())
        .arg(screenPixels.height())
        .arg(controlPixels.width())
        .arg(controlPixels.height())
        .arg(off.join(QStringLiteral(" and ")));
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == &window_ || watched == &control_))
        settle_.start();
    return QObject::eventFilter(watched, event);
}

void WindowFit::fit()
{
    sayIfTooSmall();
    const QScreen* screen = window_.screen();
    if (fullScreen_) {
        if (!window_.isFullScreen())
            window_.showFullScreen();
        // Without a window manager no one else makes it the screen's size.
        if (window_.geometry() != screen->geometry())
            window_.setGeometry(screen->geometry());
        control_.move(placeIn(window_.size(), control_.size()));
        return;
    }
    if (window_.size() != control_.size()) {
        window_.setFixedSize(control_.size());
        window_.resize(control_.size());
    }
    // A window taller than its screen: its bottom, the footer, on the
    // screen's bottom edge.
    const QRect room = screen->geometry();
    if (window_.height() > room.height())
        window_.move(window_.x(), room.top() + placeIn(room.size(), window_.size()).y());
}

void WindowFit::sayIfTooSmall()
{
    if (told_)
        return;
    told_ = true;
    const QScreen* screen = window_.screen();
    const qreal ratio = screen->devicePixelRatio();
    const QString warning =
        shortfall(inScreenPixels(screen->geometry().size(), ratio), inScreenPixels(control_.size(), ratio));
    if (!warning.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(warning));
}

} // namespace quorant::viewer
