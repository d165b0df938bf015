#pragma once

namespace quorant {

// Memory of this process and of every process below it (the browser
// engine's helpers), from /proc, in KiB.
struct ProcessMemory {
    long ownResident = 0; // VmRSS
    long ownPeak = 0;     // VmHWM
    int processes = 0;    // this one included
    long treePeak = 0;    // the sum of each process's peak
    long treePss = 0;     // shared pages split among their users
};

ProcessMemory measureProcessMemory();

} // namespace quorant
