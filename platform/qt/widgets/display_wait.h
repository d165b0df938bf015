#pragma once

#include <QRect>

class QWidget;

namespace quorant::qt {

// Before Qt paints over pixels the X server may still be reading, it waits
// for a round trip to the server. This takes that wait now, for the area
// of the widget, so that a paint that must be quick later is the paint
// alone. Elsewhere than on X11, and in a window with see-through pixels
// (where a paint begun clears them), it does nothing.
void takeDisplayWait(QWidget& widget, const QRect& area);

} // namespace quorant::qt
