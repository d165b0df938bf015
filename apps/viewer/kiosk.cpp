#include "apps/viewer/kiosk.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace quorant::viewer {

PointerHider::PointerHider(QObject* parent) : QObject(parent)
{
    idle_.setSingleShot(true);
    idle_.setInterval(IdleMilliseconds);
    connect(&idle_, &QTimer::timeout, this, &PointerHider::hide);
    QCoreApplication::instance()->installEventFilter(this);
    idle_.start();
}

PointerHider::~PointerHider()
{
    if (hidden_)
        QGuiApplication::restoreOverrideCursor();
}

void PointerHider::hide()
{
    if (hidden_)
        return;
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    hidden_ = true;
}

bool PointerHider::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletMove:
        if (hidden_) {
            QGuiApplication::restoreOverrideCursor();
            hidden_ = false;
        }
        idle_.start();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

WindowFit::WindowFit(QWidget& window, QWidget& control, bool fullScreen)
    : QObject(&window), window_(window), control_(control), fullScreen_(fullScreen)
{
    settle_.setSingleShot(true);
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
