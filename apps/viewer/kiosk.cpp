/*
 * Hides the pointer with one application-wide override cursor, driven by a single-shot timer and
 * an event filter on the application object. hidden_ records whether that override is in place, so
 * each set is paired with one restore. Pointer events restart the timer and, when hidden, bring
 * the cursor back first.
 */
#include "apps/viewer/kiosk.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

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
    // Override cursors stack, so a second one would survive the single restore.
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
        // Starting a running timer begins its 3000 ms anew.
        idle_.start();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorant::viewer
