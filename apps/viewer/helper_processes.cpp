#include "apps/viewer/helper_processes.h"

#include "apps/common/process_tree.h"

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorant::viewer {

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
