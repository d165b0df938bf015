#pragma once

#include "host/design.h"
#include "platform/screen_metrics.h"

namespace quorant::qt {

// Twips per pixel of the panel's screen, in Qt's logical pixels: always
// the design scale, 15 twips a pixel. Qt's logical pixels are already the
// device-independent unit (a high-density screen scales them by its device
// pixel ratio), while its logical dots per inch follow the font setting
// (Xft.dpi, QT_FONT_DPI); taking those would make the control larger than
// the screen the resolution variable names.
class QtScreenMetrics final : public ScreenMetrics {
public:
    float twipsPerPixelX() const override { return design::TwipsPerPixel; }
    float twipsPerPixelY() const override { return design::TwipsPerPixel; }
};

} // namespace quorant::qt
