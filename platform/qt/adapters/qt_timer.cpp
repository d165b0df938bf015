/*
 * Runs a precise repeating timer that starts out stopped.
 */
#include "platform/qt/adapters/qt_timer.h"

namespace quorant::qt {

QtTimer::QtTimer()
{
    timer_.setInterval(IntervalMilliseconds);
    timer_.setTimerType(Qt::PreciseTimer);
}

void QtTimer::setEnabled(bool enabled)
{
    // Calling start() on an active QTimer would begin its interval anew.
    if (!enabled)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}

} // namespace quorant::qt
