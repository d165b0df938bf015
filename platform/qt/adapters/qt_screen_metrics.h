#pragma once

#include "host/design.h"
#include "platform/screen_metrics.h"

namespace quorant::qt {

// Twips per pixel of the panel's screen, in the screen's own pixels:
// always the design scale, 15 twips a pixel. The font setting (Xft.dpi,
// QT_FONT_DPI) and Qt's scale factor change how many screen pixels a
// logical pixel of Qt's is, which ScreenPixels takes care of; taking them
// here would make the control larger than the screen the resolution
// variable names.
class QtScreenMetrics final : public ScreenMetrics {
public:
    float twipsPerPixelX() const override { return design::TwipsPerPixel; }
    float twipsPerPixelY() const override { return design::TwipsPerPixel; }
};

} // namespace quorant::qt
