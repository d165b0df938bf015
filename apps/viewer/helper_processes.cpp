/*
 * Walks the process tree through /proc, one generation after the other, and kills and reaps what
 * that walk found.
 */
#include "apps/viewer/helper_processes.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorant::viewer {

namespace {

void addChildrenOf(pid_t pid, std::vector<pid_t>& found)
{
    std::error_code ignored;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    // The kernel lists children per thread, under the thread that forked them, so each task is
    // read; a process already gone yields no tasks.
    for (const auto& task : std::filesystem::directory_iterator(tasks, ignored)) {
        std::ifstream children(task.path() / "children");
        pid_t child = 0;
        while (children >> child)
            found.push_back(child);
    }
}

} // namespace

std::vector<pid_t> descendantProcesses(pid_t of)
{
    std::vector<pid_t> found;
    addChildrenOf(of, found);
    // An index, since found grows while it is walked: if 10 has children 11 and 12, and 11 has 13,
    // the result is 11, 12, 13.
    for (std::size_t i = 0; i < found.size(); ++i)
        addChildrenOf(found[i], found);
    return found;
}

void adoptOrphans() { ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0); }

int endDescendantProcesses()
{
    const std::vector<pid_t> helpers = descendantProcesses();
    for (pid_t helper : helpers)
        ::kill(helper, SIGKILL);
    // Orphans of the killed ones come to this process when it adopts them.
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    // Blocks until a killed child is gone; a pid that is no child, or is already reaped, returns
    // at once.
    for (pid_t helper : helpers)
        ::waitpid(helper, nullptr, 0);
    return static_cast<int>(helpers.size());
}

} // namespace quorant::viewer
