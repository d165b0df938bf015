#include "platform/qt/recovery/busy_watch.h"

#include "platform/posix/process_usage.h"

namespace quorant::qt {

std::optional<qint64> BusyWatch::busyFor(qint64 pid, qint64 now)
{
    const std::chrono::milliseconds cpu = posix::cpuTime(pid);
    // Another renderer, or one whose time went back: counted anew.
    if (pid != watchedPid_ || (!samples_.isEmpty() && cpu < samples_.last().cpu)) {
        watchedPid_ = pid;
        samples_.clear();
    }
    samples_.append({now, cpu});
    // The samples of the last bound, and the one before them.
    const qint64 bound = bound_.count();
    while (samples_.size() > 2 && now - samples_.at(1).at >= bound)
        samples_.removeFirst();
    const Sample& first = samples_.first();
    const qint64 span = now - first.at;
    if (span < bound || (cpu - first.cpu).count() * 100 < BusyPercent * span)
        return std::nullopt;
    return span;
}

} // namespace quorant::qt
