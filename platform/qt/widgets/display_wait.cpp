#include "platform/qt/widgets/display_wait.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QWidget>

namespace quorant::qt {

void takeDisplayWait(QWidget& widget, const QRect& area)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        widget.window()->testAttribute(Qt::WA_TranslucentBackground))
        return;
    QBackingStore* store = widget.backingStore();
    if (!store)
        return;
    // Beginning a paint makes Qt wait; nothing is painted or shown.
    store->beginPaint(QRect(widget.mapTo(widget.window(), area.topLeft()), area.size()));
    store->endPaint();
}

} // namespace quorant::qt
