/*
 * Translates between drive-letter paths and host paths by their text, without checking that
 * anything exists there. Towards the host, hostPathName splits what follows the drive into folders
 * and joins them to the mapped one, and hostPath wraps its result. The other way, controlPathOf
 * looks for a mapped folder that contains the file. Both directions rest on folders_, which map()
 * fills under upper-case letters.
 */
#include "platform/posix/drive_map.h"

#include "host/text.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace quorant::posix {

namespace {

bool isDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

wchar_t upperDrive(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

// The folders below the drive's root, with "." dropped and ".." taking back
// the folder before it, stopping at the root.
std::vector<std::wstring> componentsBelowRoot(std::wstring_view rest)
{
    std::vector<std::wstring> parts;
    std::size_t begin = 0;
    // Also runs with begin equal to the size, after a final slash; the empty part is dropped.
    // "/a/../../b" gives just b: the first ".." removes a, the second finds nothing to remove.
    while (begin <= rest.size()) {
        std::size_t end = rest.find(L'/', begin);
        if (end == std::wstring_view::npos)
            end = rest.size();
        const std::wstring_view part = rest.substr(begin, end - begin);
        if (part == L"..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != L".") {
            parts.emplace_back(part);
        }
        begin = end + 1;
    }
    return parts;
}

} // namespace

void DriveMap::map(wchar_t drive, std::filesystem::path folder)
{
    if (!isDriveLetter(drive))
        throw std::invalid_argument("a drive is a letter from A to Z");
    folders_[upperDrive(drive)] = std::move(folder);
}

const std::filesystem::path* DriveMap::folderOf(wchar_t drive) const
{
    const auto it = folders_.find(upperDrive(drive));
    return it == folders_.end() ? nullptr : &it->second;
}

std::optional<std::wstring> DriveMap::controlPathOf(const std::filesystem::path& hostFile) const
{
    std::error_code ignored;
    const std::filesystem::path file = std::filesystem::absolute(hostFile, ignored).lexically_normal();
    for (const auto& [letter, folder] : folders_) {
        std::filesystem::path root = std::filesystem::absolute(folder, ignored).lexically_normal();
        // A folder mapped as /srv/docs/ keeps its final slash when normalised, as an empty last
        // name that would upset the comparison; a root of / has no relative part and stays.
        if (!root.has_filename() && root.has_relative_path())
            root = root.parent_path();
        const std::filesystem::path below = file.lexically_relative(root);
        // A first step of ".." means the file lies outside this folder. Folders are tried in
        // letter order, so the lowest letter wins when two contain the file.
        if (below.empty() || *below.begin() == "..")
            continue;
        std::wstring path = std::wstring(1, letter) + L":";
        for (const std::filesystem::path& part : below) {
            // The mapped folder itself compares as ".", which leaves just "D:" and gets its
            // backslash below.
            if (part != ".")
                path += L"\\" + fromUtf8(part.string());
        }
        return path.size() == 2 ? path + L"\\" : path;
    }
    return std::nullopt;
}

std::optional<std::string> hostPathName(const DriveMap& drives, const std::wstring& path)
{
    // The system ends a name at its first NUL, so such a path would reach a different, shorter
    // name.
    if (path.find(L'\0') != std::wstring::npos)
        return std::nullopt;
    const auto isSeparator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    if (path.size() >= 2 && isDriveLetter(path[0]) && path[1] == L':') {
        const std::filesystem::path* folder = drives.folderOf(path[0]);
        if (folder == nullptr)
            return std::nullopt;
        std::wstring slashed = path;
        std::replace(slashed.begin(), slashed.end(), L'\\', L'/');
        std::filesystem::path result = *folder;
        // With D: mapped to /srv, D:\docs\..\a.htm becomes /srv/a.htm. D:a.htm, without a
        // separator after the colon, is also taken from the drive's folder.
        const std::vector<std::wstring> parts = componentsBelowRoot(std::wstring_view(slashed).substr(2));
        for (const std::wstring& part : parts) {
            result /= toUtf8(part);
        }
        // A final separator stays: it asks for a folder, never a file.
        if (!parts.empty() && slashed.ends_with(L'/'))
            result /= "";
        return result.native();
    }
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]))
        return std::nullopt;
    // Made into UTF-8 first: a backslash is the same byte there, and no
    // other character's bytes contain it.
    std::string name = toUtf8(path);
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

std::optional<std::filesystem::path> hostPath(const DriveMap& drives, const std::wstring& path)
{
    std::optional<std::string> name = hostPathName(drives, path);
    if (!name)
        return std::nullopt;
    return std::filesystem::path(std::move(*name));
}

} // namespace quorant::posix
