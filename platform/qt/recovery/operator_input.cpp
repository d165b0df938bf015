/*
 * Installs one event filter on a whole widget tree and turns presses, touches, wheel turns and
 * keys into touched().
 */
#include "platform/qt/recovery/operator_input.h"

#include <QChildEvent>
#include <QWidget>

namespace quorant::qt {

OperatorInput::OperatorInput(QWidget& view) : QObject(&view) { watch(&view); }

void OperatorInput::watch(QObject* object)
{
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject* child : object->children())
        watch(child);
}

bool OperatorInput::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Widgets added later are watched too, with whatever children they already have.
    case QEvent::ChildAdded: watch(static_cast<QChildEvent*>(event)->child()); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::Wheel:
    case QEvent::KeyPress: emit touched(); break;
    default: break;
    }
    // The base class returns false, so the event still reaches its widget.
    return QObject::eventFilter(watched, event);
}

} // namespace quorant::qt
