#include "apps/common/thread_activity.h"

#include "apps/common/process_tree.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace quorant {

namespace {

// Plain reads: a file of a thread that has just ended fails to read, which
// is not an error here.
std::string contentOf(const std::filesystem::path& file)
{
    std::string text;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char chunk[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0)
        text.append(chunk, static_cast<std::size_t>(got));
    ::close(fd);
    return text;
}

std::string firstLineOf(const std::filesystem::path& file)
{
    const std::string text = contentOf(file);
    return text.substr(0, text.find('\n'));
}

long long numberAfter(const std::string& text, const std::string& name)
{
    const std::size_t at = text.find(name);
    return at == std::string::npos ? 0 : std::atoll(text.c_str() + at + name.size());
}

struct Counts {
    long long switches = 0;
    long long cpuNanoseconds = 0;
};

// /proc/PID/task/TID/schedstat is three numbers: the time run in
// nanoseconds, the time waited to run, and how often the thread came onto
// a processor, which is its voluntary and involuntary context switches.
// Without it (a kernel built without scheduler statistics) the switches
// come from status and the time in clock ticks from stat.
std::optional<Counts> countsOf(const std::string& task)
{
    const std::string schedstat = contentOf(task + "/schedstat");
    if (!schedstat.empty()) {
        char* end = nullptr;
        const long long run = std::strtoll(schedstat.c_str(), &end, 10);
        std::strtoll(end, &end, 10);
        return Counts{std::strtoll(end, nullptr, 10), run};
    }
    const std::string status = contentOf(task + "/status");
    const std::string stat = contentOf(task + "/stat");
    const std::size_t close = stat.rfind(')');
    if (status.empty() || close == std::string::npos)
        return std::nullopt; // ended while being read
    // utime and stime: the twelfth and thirteenth fields after the command.
    const char* field = stat.c_str() + close + 1;
    for (int i = 0; i < 11 && *field; ++i)
        field = std::strchr(field + 1, ' ');
    if (!field)
        return std::nullopt;
    char* end = nullptr;
    const long long ticks = std::strtoll(field, &end, 10) + std::strtoll(end, nullptr, 10);
    return Counts{numberAfter(status, "\nvoluntary_ctxt_switches:") +
                      numberAfter(status, "nonvoluntary_ctxt_switches:"),
                  ticks * (1000000000LL / ::sysconf(_SC_CLK_TCK))};
}

} // namespace

ThreadActivity::ThreadActivity(pid_t root, pid_t leftOut) : root_(root), leftOut_(leftOut) {}

void ThreadActivity::sample()
{
    std::map<std::pair<pid_t, pid_t>, std::size_t> live;
    std::vector<pid_t> tree{root_};
    for (pid_t below : descendantProcesses(root_))
        tree.push_back(below);
    processes_ = 0;
    for (pid_t process : tree) {
        const std::string dir = "/proc/" + std::to_string(process);
        const std::string processName = firstLineOf(dir + "/comm");
        std::error_code gone;
        bool counted = false;
        for (const auto& entry : std::filesystem::directory_iterator(dir + "/task", gone)) {
            const pid_t thread = std::atoi(entry.path().filename().c_str());
            if (thread == leftOut_)
                continue;
            const std::string task = entry.path().native();
            const std::optional<Counts> counts = countsOf(task);
            if (!counts)
                continue;
            counted = true;
            const auto was = live_.find({process, thread});
            std::size_t at = was == live_.end() ? seen_.size() : was->second;
            // A thread id that came back belongs to a new thread: its
            // counts start again below the old one's.
            if (at < seen_.size() &&
                (counts->switches < seen_[at].lastSwitches || counts->cpuNanoseconds < seen_[at].lastCpuNanoseconds))
                at = seen_.size();
            if (at == seen_.size()) {
                Seen fresh;
                fresh.record.process = process;
                fresh.record.thread = thread;
                fresh.record.began = sampled_;
                // A thread seen at the first sample counts from there; one
                // that began later counts whole.
                fresh.firstSwitches = sampled_ ? 0 : counts->switches;
                fresh.firstCpuNanoseconds = sampled_ ? 0 : counts->cpuNanoseconds;
                fresh.lastSwitches = -1;
                seen_.push_back(fresh);
            }
            Seen& seen = seen_[at];
            // The name may come a little after the thread: read again
            // whenever the thread has run since.
            if (counts->switches != seen.lastSwitches)
                seen.record.threadName = firstLineOf(task + "/comm");
            seen.record.processName = processName;
            seen.lastSwitches = counts->switches;
            seen.lastCpuNanoseconds = counts->cpuNanoseconds;
            seen.record.switches = counts->switches - seen.firstSwitches;
            seen.record.cpuNanoseconds = counts->cpuNanoseconds - seen.firstCpuNanoseconds;
            live[{process, thread}] = at;
        }
        processes_ += counted ? 1 : 0;
    }
    // A thread that has ended since the last sample left /proc before its
    // last switch, the one at its end, which the kernel counts all the same.
    for (const auto& [key, at] : live_) {
        const auto now = live.find(key);
        if (now == live.end() || now->second != at) {
            seen_[at].record.ended = true;
            ++seen_[at].record.switches;
        }
    }
    live_ = std::move(live);
    sampled_ = true;
}

void ThreadActivity::sampleUntil(std::stop_token stop, std::chrono::milliseconds interval)
{
    std::mutex unused;
    std::condition_variable_any wake;
    std::unique_lock lock(unused);
    while (!stop.stop_requested()) {
        sample();
        wake.wait_for(lock, stop, interval, [] { return false; });
    }
    sample();
}

long long ThreadActivity::switches() const
{
    long long total = 0;
    for (const Seen& seen : seen_)
        total += seen.record.switches;
    return total;
}

long long ThreadActivity::cpuNanoseconds() const
{
    long long total = 0;
    for (const Seen& seen : seen_)
        total += seen.record.cpuNanoseconds;
    return total;
}

std::vector<ThreadRecord> ThreadActivity::threads() const
{
    std::vector<ThreadRecord> all;
    for (const Seen& seen : seen_)
        all.push_back(seen.record);
    std::stable_sort(all.begin(), all.end(),
                     [](const ThreadRecord& a, const ThreadRecord& b) { return a.switches > b.switches; });
    return all;
}

int ThreadActivity::processes() const { return processes_; }

void printThreads(std::FILE* out, const ThreadActivity& activity, double seconds)
{
    for (const ThreadRecord& thread : activity.threads()) {
        const char* state =
            thread.began ? (thread.ended ? "began,ended" : "began") : (thread.ended ? "ended" : "whole");
        std::fprintf(out, "thread: switches=%lld per-s=%.2f cpu-ms=%.1f pid=%d tid=%d %s process=%s thread=%s\n",
                     thread.switches, static_cast<double>(thread.switches) / seconds,
                     static_cast<double>(thread.cpuNanoseconds) / 1e6, static_cast<int>(thread.process),
                     static_cast<int>(thread.thread), state, thread.processName.c_str(), thread.threadName.c_str());
    }
}

} // namespace quorant
