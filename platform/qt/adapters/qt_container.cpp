#include "platform/qt/adapters/qt_container.h"

#include "platform/qt/adapters/twips.h"
#include "platform/qt/widgets/screen_pixels.h"
#include "platform/screen_metrics.h"

#include <QWidget>

namespace quorant::qt {

// A fixed size, so that the window or layout around the control keeps it;
// in the screen's pixels, so that it never grows beyond the screen the
// resolution names.
void QtContainer::setHeight(float twips)
{
    widget_.setFixedHeight(ScreenPixels(widget_).edge(twipsToSize(twips, screen_.twipsPerPixelY())));
}

void QtContainer::setWidth(float twips)
{
    widget_.setFixedWidth(ScreenPixels(widget_).edge(twipsToSize(twips, screen_.twipsPerPixelX())));
}

void QtContainer::setAutoRedraw(bool on)
{
    if (!on)
        widget_.update();
}

} // namespace quorant::qt
