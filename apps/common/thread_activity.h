#pragma once

#include <chrono>
#include <cstdio>
#include <map>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace quorant {

// One thread of a process tree as a ThreadActivity saw it.
struct ThreadRecord {
    pid_t process = 0;
    pid_t thread = 0;
    std::string processName;      // the command name of the process (its main thread)
    std::string threadName;       // from /proc/PID/task/TID/comm
    long long switches = 0;       // voluntary and involuntary, since the first sample or since it began
    long long cpuNanoseconds = 0; // time run on a processor, likewise
    bool began = false;           // started after the first sample
    bool ended = false;           // gone at the last sample
};

// The context switches (wakeups) and CPU time of every thread of a process
// tree, those that begin and end between the first sample and the last
// included. Each sample() reads /proc/PID/task/*/schedstat of the tree and
// keeps each thread's last count, so a thread that ends takes no
// switches out of the total; it loses only what it did after the sample
// before it ended, but for its last switch, at its end, which counts. A thread that begins after the first sample
// counts from zero. Every 50 ms a sample of 30 threads takes about 1 % of a core; a thread that lives shorter than that
// may be missed.
class ThreadActivity {
public:
    // The tree below and including root; the thread left out, if any, is
    // not counted (the one that samples, when a program counts itself).
    explicit ThreadActivity(pid_t root, pid_t leftOut = 0);

    void sample();
    // Samples every interval until asked to stop, then once more.
    void sampleUntil(std::stop_token stop, std::chrono::milliseconds interval = SampleInterval);

    static constexpr std::chrono::milliseconds SampleInterval{50};

    long long switches() const;
    long long cpuNanoseconds() const;
    // The busiest first (most switches).
    std::vector<ThreadRecord> threads() const;
    int processes() const;

private:
    struct Seen {
        ThreadRecord record;
        long long firstSwitches = 0;
        long long firstCpuNanoseconds = 0;
        long long lastSwitches = 0;
        long long lastCpuNanoseconds = 0;
    };

    pid_t root_;
    pid_t leftOut_;
    bool sampled_ = false;
    // Every thread seen, in the order first seen; the live ones by
    // process and thread id, as of the last sample.
    std::vector<Seen> seen_;
    std::map<std::pair<pid_t, pid_t>, std::size_t> live_;
    int processes_ = 0;
};

// One line per thread, the busiest first, each beginning with "thread:":
//
//   thread: switches=N per-s=W cpu-ms=C pid=P tid=T state process=NAME thread=NAME
//
// state is "whole" for a thread there from the first sample to the last,
// else "began", "ended" or "began,ended". The names come last, as they may
// hold blanks.
void printThreads(std::FILE* out, const ThreadActivity& activity, double seconds);

} // namespace quorant
