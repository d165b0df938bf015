#pragma once

#include <cstdint>

#include <chrono>

namespace quorant::posix {

// What the kernel tells of a process (the browser engine's renderer), read
// from /proc with plain calls: the watchdog reads it on the GUI thread. 0
// when it cannot be read (a process that has ended, even one not yet
// reaped, has no memory).
//
// The most the process has been resident since it started, in KiB.
long peakResidentKib(std::int64_t pid);
// The CPU time its threads have used since it started, all of them.
std::chrono::milliseconds cpuTime(std::int64_t pid);

// Raises the process's oom_score_adj to at least ADJUSTMENT (-1000 to
// 1000), so that the kernel's out-of-memory killer, which ends the process
// of the highest score first, takes it before others of its size. Raising
// needs no privilege; a value above it is kept. False when it cannot be
// read or written (a sandboxed process's /proc files are root's).
bool raiseOomScoreAdjustment(std::int64_t pid, int adjustment);

// Ends the process at once (SIGKILL, which reaches a stopped one too).
void killProcess(std::int64_t pid);

} // namespace quorant::posix
