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

// From /proc/PID/task/TID/stat: user and system time, the thirteenth and
// fourteenth fields after the command's closing parenthesis, and the start
// time (the twentieth), which tells a new thread from an old one whose id
// came back.
struct StatFields {
    long long cpuTicks = 0;
    long long startTicks = 0;
    bool read = false;
};

StatFields statOf(const std::filesystem::path& file)
{
    const std::string stat = contentOf(file);
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return {};
    std::istringstream fields(stat.substr(close + 2));
    std::vector<std::string> field{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
    if (field.size() < 20)
        return {};
    return {std::atoll(field[11].c_str()) + std::atoll(field[12].c_str()), std::atoll(field[19].c_str()), true};
}

} // namespace

ThreadActivity::ThreadActivity(pid_t root, pid_t leftOut) : root_(root), leftOut_(leftOut) {}

void ThreadActivity::sample()
{
    for (auto& [key, seen] : seen_)
        seen.record.ended = true;
    std::vector<pid_t> tree{root_};
    for (pid_t below : descendantProcesses(root_))
        tree.push_back(below);
    processes_ = 0;
    for (pid_t process : tree) {
        const std::filesystem::path dir = "/proc/" + std::to_string(process);
        const std::string processName = firstLineOf(dir / "comm");
        std::error_code gone;
        bool counted = false;
        for (const auto& task : std::filesystem::directory_iterator(dir / "task", gone)) {
            const pid_t thread = std::atoi(task.path().filename().c_str());
            if (thread == leftOut_)
                continue;
            const StatFields stat = statOf(task.path() / "stat");
            const std::string status = contentOf(task.path() / "status");
            if (!stat.read || status.empty())
                continue; // ended while being read
            counted = true;
            const long long switches =
                numberAfter(status, "\nvoluntary_ctxt_switches:") + numberAfter(status, "nonvoluntary_ctxt_switches:");
            Seen& seen = seen_[{process, thread, stat.startTicks}];
            if (seen.record.thread == 0) {
                seen.record.process = process;
                seen.record.thread = thread;
                seen.record.began = sampled_;
                // A thread seen at the first sample counts from there; one
                // that began later counts whole.
                seen.firstSwitches = sampled_ ? 0 : switches;
                seen.firstCpuTicks = sampled_ ? 0 : stat.cpuTicks;
            }
            seen.record.ended = false;
            seen.record.processName = processName;
            seen.record.threadName = firstLineOf(task.path() / "comm");
            seen.record.switches = switches - seen.firstSwitches;
            seen.record.cpuTicks = stat.cpuTicks - seen.firstCpuTicks;
        }
        processes_ += counted ? 1 : 0;
    }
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
    for (const auto& [key, seen] : seen_)
        total += seen.record.switches;
    return total;
}

long long ThreadActivity::cpuTicks() const
{
    long long total = 0;
    for (const auto& [key, seen] : seen_)
        total += seen.record.cpuTicks;
    return total;
}

std::vector<ThreadRecord> ThreadActivity::threads() const
{
    std::vector<ThreadRecord> all;
    for (const auto& [key, seen] : seen_)
        all.push_back(seen.record);
    std::stable_sort(all.begin(), all.end(),
                     [](const ThreadRecord& a, const ThreadRecord& b) { return a.switches > b.switches; });
    return all;
}

int ThreadActivity::processes() const { return processes_; }

void printThreads(std::FILE* out, const ThreadActivity& activity, double seconds)
{
    const double msPerTick = 1000.0 / static_cast<double>(clockTicksPerSecond());
    for (const ThreadRecord& thread : activity.threads()) {
        const char* state =
            thread.began ? (thread.ended ? "began,ended" : "began") : (thread.ended ? "ended" : "whole");
        std::fprintf(out, "thread: switches=%lld per-s=%.2f cpu-ms=%.0f pid=%d tid=%d %s process=%s thread=%s\n",
                     thread.switches, static_cast<double>(thread.switches) / seconds,
                     static_cast<double>(thread.cpuTicks) * msPerTick, static_cast<int>(thread.process),
                     static_cast<int>(thread.thread), state, thread.processName.c_str(), thread.threadName.c_str());
    }
}

long long clockTicksPerSecond() { return ::sysconf(_SC_CLK_TCK); }

} // namespace quorant
