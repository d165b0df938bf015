/*
 * Lists the processes below a given one by a breadth-first walk through /proc, and gives this
 * process's own tree as text ids.
 */
#include "apps/common/process_tree.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace quorant {

namespace {

void addChildrenOf(pid_t pid, std::vector<pid_t>& found)
{
    std::error_code ignored;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    // Children are listed per thread, so each thread's list is read.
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
    // The list grows during the loop; an index survives the reallocation that would invalidate
    // iterators.
    for (std::size_t i = 0; i < found.size(); ++i)
        addChildrenOf(found[i], found);
    return found;
}

QStringList ownProcessTree()
{
    QStringList tree{QString::number(::getpid())};
    for (pid_t helper : descendantProcesses())
        tree << QString::number(helper);
    return tree;
}

} // namespace quorant
