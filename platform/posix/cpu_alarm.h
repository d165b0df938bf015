#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace quorant::posix {

// Rings once another process (the browser engine's renderer) has used a
// given amount of CPU time more, without waking anyone up meanwhile: a
// timer on that process's CPU clock, whose signal only a thread of the
// alarm's own waits for. So a watch can sleep while the renderer rests and
// still hear at once when it starts to work (a script that loops).
class CpuAlarm {
public:
    // rang is called on the alarm's own thread, once per setting.
    explicit CpuAlarm(std::function<void()> rang);
    ~CpuAlarm();
    CpuAlarm(const CpuAlarm&) = delete;
    CpuAlarm& operator=(const CpuAlarm&) = delete;

    // Rings once the process has used this much more CPU time, all its
    // threads together; replaces the setting before. False when it cannot
    // be set (the process has ended, or the kernel refuses): then it does
    // not ring.
    bool set(std::int64_t pid, std::chrono::milliseconds cpu);
    void cancel();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace quorant::posix
