#include "platform/posix/process_usage.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace quorant::posix {

namespace {

// A /proc file of the process, opened with FLAGS.
int openProcFile(std::int64_t pid, const char* name, int flags)
{
    char path[48];
    std::snprintf(path, sizeof path, "/proc/%lld/%s", static_cast<long long>(pid), name);
    return ::open(path, flags | O_CLOEXEC);
}

// The whole of a small /proc file of the process, 0-terminated; its length,
// or 0 when it cannot be read.
template <std::size_t Size> std::size_t readProcFile(std::int64_t pid, const char* name, char (&text)[Size])
{
    const int fd = openProcFile(pid, name, O_RDONLY);
    if (fd < 0)
        return 0;
    const ssize_t length = ::read(fd, text, Size - 1);
    ::close(fd);
    if (length <= 0)
        return 0;
    text[length] = '\0';
    return static_cast<std::size_t>(length);
}

} // namespace

long peakResidentKib(std::int64_t pid)
{
    char text[4096];
    if (readProcFile(pid, "status", text) == 0)
        return 0;
    const char* line = std::strstr(text, "\nVmHWM:");
    return line ? std::strtol(line + std::strlen("\nVmHWM:"), nullptr, 10) : 0;
}

std::chrono::milliseconds cpuTime(std::int64_t pid)
{
    char text[1024];
    if (readProcFile(pid, "stat", text) == 0)
        return {};
    // "pid (name) state ...": the name may hold blanks and parentheses, so
    // the fields are counted from the last ')'. After it come state (3)
    // and fields 4 to 13, then utime (14) and stime (15) in clock ticks.
    const char* field = std::strrchr(text, ')');
    if (!field)
        return {};
    unsigned long long user = 0;
    unsigned long long system = 0;
    if (std::sscanf(field + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user, &system) != 2)
        return {};
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (ticksPerSecond <= 0)
        return {};
    return std::chrono::milliseconds(
        static_cast<long long>((user + system) * 1000 / static_cast<unsigned long long>(ticksPerSecond)));
}

bool raiseOomScoreAdjustment(std::int64_t pid, int adjustment)
{
    char text[16];
    if (readProcFile(pid, "oom_score_adj", text) == 0)
        return false;
    if (std::strtol(text, nullptr, 10) >= adjustment)
        return true;
    const int fd = openProcFile(pid, "oom_score_adj", O_WRONLY);
    if (fd < 0)
        return false;
    char value[16];
    const int length = std::snprintf(value, sizeof value, "%d", adjustment);
    const bool written = ::write(fd, value, static_cast<std::size_t>(length)) == length;
    ::close(fd);
    return written;
}

void killProcess(std::int64_t pid) { ::kill(static_cast<pid_t>(pid), SIGKILL); }

} // namespace quorant::posix
