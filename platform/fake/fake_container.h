#pragma once

#include "platform/container.h"
#include "platform/fake/trace_log.h"

namespace quorant::fake {

// The control's own surface: traces and keeps what the control sets.
class FakeContainer : public Container {
public:
    explicit FakeContainer(TraceLog& log) : log_(log) {}

    void setHeight(float twips) override;
    void setWidth(float twips) override;
    void setAutoRedraw(bool on) override;

    float height() const noexcept { return height_; }
    float width() const noexcept { return width_; }
    bool autoRedraw() const noexcept { return autoRedraw_; }

private:
    void put(const char* property, TraceValue value);

    TraceLog& log_;
    // The control's design-time surface.
    float height_ = 15360;
    float width_ = 19200;
    bool autoRedraw_ = false;
};

} // namespace quorant::fake
