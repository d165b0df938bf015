#pragma once

#include <QtGlobal>

#include <chrono>

namespace quorant::qt {

// What the kernel tells of a renderer process, read from /proc with plain
// calls: the watchdog reads it on the GUI thread. 0 when it cannot be read
// (a process that has ended, even one not yet reaped, has no memory).
//
// The most the process has been resident since it started, in KiB.
long peakResidentKib(qint64 pid);
// The CPU time its threads have used since it started, all of them.
std::chrono::milliseconds cpuTime(qint64 pid);

} // namespace quorant::qt
