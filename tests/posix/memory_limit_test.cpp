/*
 * Checks how the memory limit of a process is worked out from its control groups, under both the
 * v1 and the v2 file layouts. Each case describes a small machine as data; the one test body
 * writes it into a scratch folder, passes that folder as the root directory and compares the bytes
 * returned. A new situation therefore needs only another entry in the list.
 */
#include "platform/posix/memory_limit.h"
#include "testing/harness/scratch_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quorant::posix {
namespace {

using quorant::harness::ScratchFolder;

constexpr std::int64_t MiB = 1024 * 1024;

// A process's /proc/self/cgroup and the limit files of its groups, in a
// scratch folder as below the machine's root.
struct Groups {
    const char* name;
    std::string procSelfCgroup;
    // Keys are paths relative to that folder, so a v1 key starts with the controller's name and a
    // v2 key with the group's.
    std::map<std::string, std::string> files; // below sys/fs/cgroup/
    // In bytes; 0 is the answer for no limit, whether none is set or none can be read.
    std::int64_t limit;
};

// GoogleTest finds this by argument lookup and shows the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const Groups& groups, std::ostream* out) { *out << groups.name; }

class MemoryLimitTest : public ::testing::TestWithParam<Groups> {};

TEST_P(MemoryLimitTest, TheLowestLimitOfTheGroupAndThoseAboveIt)
{
    const Groups& groups = GetParam();
    ScratchFolder root;
    // Written for every case, with an empty text too.
    root.write("proc/self/cgroup", groups.procSelfCgroup);
    for (const auto& [file, content] : groups.files)
        root.write("sys/fs/cgroup/" + file, content);
    EXPECT_EQ(cgroupMemoryLimitBytes(root.path().string()), groups.limit);
}

// This is 2^63 - 4096: the v1 files give a huge number where v2 has the word max, and it has to
// come out as 0.
const std::string V1Unlimited = "9223372036854771712\n";

// In V2LowerOfTwo the group allows 1073741824 bytes and its parent 536870912, so the parent's 512
// MiB count. In V1MemoryLine only the line of the memory controller leads to a folder,
// memory/quorant; the pids and systemd lines are passed over.
INSTANTIATE_TEST_SUITE_P(
    Cgroups, MemoryLimitTest,
    ::testing::Values(
        Groups{"V2Limit", "0::/panel/viewer\n", {{"panel/viewer/memory.max", "536870912\n"}}, 512 * MiB},
        Groups{"V2NoLimit", "0::/panel\n", {{"panel/memory.max", "max\n"}}, 0},
        Groups{
            "V2LimitAbove", "0::/a/b\n", {{"a/b/memory.max", "max\n"}, {"a/memory.max", "1073741824\n"}}, 1024 * MiB},
        Groups{"V2LowerOfTwo",
               "0::/a/b\n",
               {{"a/b/memory.max", "1073741824\n"}, {"a/memory.max", "536870912\n"}},
               512 * MiB},
        Groups{"V1MemoryLine",
               "12:pids:/x\n5:memory:/quorant\n1:name=systemd:/y\n",
               {{"memory/quorant/memory.limit_in_bytes", "268435456\n"}, {"memory/memory.limit_in_bytes", V1Unlimited}},
               256 * MiB},
        Groups{"V1Unlimited", "5:memory:/\n", {{"memory/memory.limit_in_bytes", V1Unlimited}}, 0},
        Groups{
            "V1AmongControllers", "4:cpu,memory:/g\n", {{"memory/g/memory.limit_in_bytes", "134217728\n"}}, 128 * MiB},
        Groups{"NoMemoryController", "3:cpu:/g\n", {{"cpu/g/cpu.shares", "1024\n"}}, 0},
        Groups{"UnreadableValue", "0::/g\n", {{"g/memory.max", "lots\n"}}, 0}, Groups{"NoCgroupFile", "", {}, 0}));

} // namespace
} // namespace quorant::posix
