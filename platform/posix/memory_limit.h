#pragma once

#include <cstdint>
#include <string>

namespace quorant::posix {

// The machine's memory in bytes, 0 when it cannot be told.
std::int64_t machineMemoryBytes();

// The lowest memory limit of the process's memory cgroup and those above
// it (cgroup v2's memory.max, v1's memory.limit_in_bytes), in bytes, 0
// without one; the files read below ROOT ("/" for the machine's:
// ROOT/proc/self/cgroup and the groups under ROOT/sys/fs/cgroup).
std::int64_t cgroupMemoryLimitBytes(const std::string& root);

} // namespace quorant::posix
