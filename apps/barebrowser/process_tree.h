#pragma once

#include <QStringList>

namespace quorant {

// The process ids of this process and of every process below it (the
// browser engine's helpers), from /proc.
QStringList ownProcessTree();

// What all threads of those processes have used so far.
struct ProcessActivity {
    long long cpuNanoseconds = 0;  // time on a CPU
    long long contextSwitches = 0; // voluntary and involuntary
};

ProcessActivity measureProcessActivity();

} // namespace quorant
