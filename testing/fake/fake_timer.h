#pragma once

#include "platform/timer.h"
#include "testing/fake/trace_log.h"

namespace quorant::fake {

// The browser timer. It never ticks by itself: whoever drives the fake
// calls the control's tick handler while isEnabled() holds.
class FakeTimer : public Timer {
public:
    explicit FakeTimer(TraceLog& log) : log_(log) {}

    void setEnabled(bool enabled) override
    {
        log_.add({"timer.enabled", {{"value", enabled}}});
        enabled_ = enabled;
    }
    bool isEnabled() const override { return enabled_; }

private:
    TraceLog& log_;
    bool enabled_ = false;
};

} // namespace quorant::fake
