/*
 * Reports the screen's twips per pixel straight from the world, so a changed scale takes effect at
 * the next call without a new object.
 */
#pragma once

#include "platform/screen_metrics.h"
#include "testing/fake/fake_world.h"

namespace quorant::fake {

class FakeScreen : public ScreenMetrics {
public:
    explicit FakeScreen(const FakeWorld& world) : world_(world) {}

    float twipsPerPixelX() const override { return world_.twipsPerPixelX; }
    float twipsPerPixelY() const override { return world_.twipsPerPixelY; }

private:
    const FakeWorld& world_;
};

} // namespace quorant::fake
