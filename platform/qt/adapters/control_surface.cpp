#include "platform/qt/adapters/control_surface.h"

#include "platform/qt/adapters/twips.h"
#include "platform/screen_metrics.h"

#include <QWidget>

namespace quorant::qt {

// A fixed size, so that the window or layout around the control keeps it.
void ControlSurface::setHeight(float twips) { widget_.setFixedHeight(twipsToSize(twips, screen_.twipsPerPixelY())); }

void ControlSurface::setWidth(float twips) { widget_.setFixedWidth(twipsToSize(twips, screen_.twipsPerPixelX())); }

void ControlSurface::setAutoRedraw(bool on)
{
    if (!on)
        widget_.update();
}

} // namespace quorant::qt
