#pragma once

#include "platform/screen_metrics.h"

namespace quorant::qt {

// Twips per pixel of the primary screen: 1440 / its logical dots per inch
// (15 at 96 dpi). Without a screen the design value 15 holds.
class QtScreenMetrics final : public ScreenMetrics {
public:
    float twipsPerPixelX() const override;
    float twipsPerPixelY() const override;
};

} // namespace quorant::qt
