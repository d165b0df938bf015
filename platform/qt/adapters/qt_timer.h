#pragma once

#include "platform/timer.h"

#include <QTimer>

namespace quorant::qt {

// The browser timer as a QTimer of 5 ms, off at creation; connect to
// qtTimer()'s timeout for the ticks.
class QtTimer final : public Timer {
public:
    QtTimer();

    // Switching on a running timer keeps its interval going.
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return timer_.isActive(); }

    QTimer& qtTimer() noexcept { return timer_; }

private:
    QTimer timer_;
};

} // namespace quorant::qt
