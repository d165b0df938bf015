#pragma once

#include <QHash>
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

// What a process has used so far.
struct ProcessActivity {
    long long cpuNanoseconds = 0;  // user and system time of all its threads, ended ones included
    long long contextSwitches = 0; // voluntary and involuntary, of its running threads
};

// By process id, for those processes.
QHash<QString, ProcessActivity> measureProcessActivity();

// What the processes used from one measure to the next: a process that has
// ended since counts no more, one that has started counts whole.
ProcessActivity activityBetween(const QHash<QString, ProcessActivity>& before,
                                const QHash<QString, ProcessActivity>& after);

} // namespace quorant
