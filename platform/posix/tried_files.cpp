/*
 * Wraps another file system and notes each path it looks for in vain, together with where that
 * path leads on the host. A successful lookup empties the list, so takeMisses returns failures
 * since the last success or the last take. Opening a file passes straight through and leaves the
 * list alone.
 */
#include "platform/posix/tried_files.h"

#include "host/text.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace quorant::posix {

namespace {

// Bounds the list while lookups keep failing: the first 16 misses stay, later ones are dropped.
constexpr std::size_t MaxMisses = 16;

bool hasDrive(const std::wstring& path)
{
    return path.size() >= 2 && path[1] == L':' &&
           ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
}

std::wstring whereItLeads(const HostPaths& files, const std::wstring& path)
{
    const std::optional<std::filesystem::path> host = files.hostPathOf(path);
    if (!host) {
        // Asking for the drive's root tells an unmapped drive from a single path without a host
        // path.
        if (hasDrive(path) && !files.hostPathOf(path.substr(0, 2) + L"\\"))
            return std::wstring(L"drive ") + path.substr(0, 2) + L" is not mapped";
        return L"no host path";
    }
    std::wstring where = fromUtf8(host->string());
    if (hasDrive(path)) {
        const std::optional<std::filesystem::path> root = files.hostPathOf(path.substr(0, 2) + L"\\");
        // With an error_code, a folder that cannot be examined counts as missing instead of
        // throwing.
        std::error_code ignored;
        if (root && !std::filesystem::is_directory(*root, ignored))
            where += L"; the folder " + fromUtf8(root->string()) + L" of drive " + path.substr(0, 2) + L" is missing";
    }
    return where;
}

} // namespace

bool TriedFiles::isOrdinaryFile(const std::wstring& path)
{
    const bool found = files_.isOrdinaryFile(path);
    if (found) {
        misses_.clear();
    } else if (misses_.size() < MaxMisses) {
        misses_.push_back(path + L" (" + whereItLeads(paths_, path) + L")");
    }
    return found;
}

std::unique_ptr<InputFile> TriedFiles::openForReading(const std::wstring& path) { return files_.openForReading(path); }

std::vector<std::wstring> TriedFiles::takeMisses() { return std::exchange(misses_, {}); }

} // namespace quorant::posix
