#pragma once

namespace quorant {

// The browser timer: 5 ms, off at creation. Its host delivers each tick
// to Quorant::BrowserTimer_Timer while it is enabled.
class Timer {
public:
    static constexpr int IntervalMilliseconds = 5;

    virtual ~Timer() = default;

    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

} // namespace quorant
