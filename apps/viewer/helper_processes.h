#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <vector>

namespace quorant::viewer {

// The processes below this one, or below another (children, their
// children, ...), from /proc, nearest first.
std::vector<pid_t> descendantProcesses(pid_t of = ::getpid());

// Makes this process the one that orphans below it are handed to, so that
// a helper whose parent ended early is still found by descendantProcesses.
void adoptOrphans();

// Ends every process below this one at once (SIGKILL reaches a stopped
// one too) and reaps those that are its own children. Returns how many
// there were.
int endDescendantProcesses();

} // namespace quorant::viewer
