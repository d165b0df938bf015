#pragma once

#include <QStringList>

#include <vector>

#include <sys/types.h>
#include <unistd.h>

namespace quorant {

// The processes below this one, or below another (children, their
// children, ...), from /proc, nearest first.
std::vector<pid_t> descendantProcesses(pid_t of = ::getpid());

// The process ids of this process and of every process below it (the
// browser engine's helpers).
QStringList ownProcessTree();

} // namespace quorant
