#pragma once

#include <QHash>
#include <QStringList>

namespace quorant {

// The process ids of this process and of every process below it (the
// browser engine's helpers), from /proc.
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
