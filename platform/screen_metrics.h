#pragma once

namespace quorant {

// Twips per pixel of the screen: 1440 / logical dots per inch.
class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;

    virtual float twipsPerPixelX() const = 0;
    virtual float twipsPerPixelY() const = 0;
};

} // namespace quorant
