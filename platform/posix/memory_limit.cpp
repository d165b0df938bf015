#include "platform/posix/memory_limit.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace quorant::posix {

namespace {

// A limit file's value: a number of bytes, or "max" (v2) or a number near
// the largest (v1's "unlimited") for none, which is 0 here.
std::int64_t limitIn(const std::string& file)
{
    std::ifstream in(file);
    std::string text;
    if (!(in >> text) || text == "max")
        return 0;
    std::istringstream number(text);
    std::int64_t bytes = 0;
    if (!(number >> bytes) || bytes <= 0)
        return 0;
    // v1 gives "unlimited" as the largest multiple of the page size.
    constexpr std::int64_t Unlimited = std::int64_t(1) << 62;
    return bytes >= Unlimited ? 0 : bytes;
}

// The lowest limit of the group at PATH below FOLDER and of those above it.
std::int64_t lowestLimit(const std::string& folder, std::string path, const char* limitFile)
{
    std::int64_t lowest = 0;
    for (;;) {
        const std::int64_t limit = limitIn(folder + path + "/" + limitFile);
        if (limit > 0 && (lowest == 0 || limit < lowest))
            lowest = limit;
        if (path.empty() || path == "/")
            return lowest;
        path.erase(path.rfind('/'));
    }
}

} // namespace

std::int64_t cgroupMemoryLimitBytes(const std::string& root)
{
    std::ifstream groups(root + "/proc/self/cgroup");
    std::int64_t lowest = 0;
    // "id:controllers:path": v2's line has no controllers, v1's memory
    // line names "memory" among them.
    for (std::string line; std::getline(groups, line);) {
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        std::int64_t limit = 0;
        if (controllers.empty()) {
            limit = lowestLimit(root + "/sys/fs/cgroup", path, "memory.max");
        } else {
            std::istringstream names(controllers);
            for (std::string name; std::getline(names, name, ',');) {
                if (name == "memory")
                    limit = lowestLimit(root + "/sys/fs/cgroup/memory", path, "memory.limit_in_bytes");
            }
        }
        if (limit > 0 && (lowest == 0 || limit < lowest))
            lowest = limit;
    }
    return lowest;
}

std::int64_t machineMemoryBytes()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? std::int64_t(pages) * pageSize : 0;
}

} // namespace quorant::posix
