#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace quorant::posix {

// Which host folder stands for each drive letter of the control's paths,
// both ways: from a control path to its host file (hostPath below) and
// from a host file to the control path that names it. Letters are matched
// without regard to case; a drive that is not mapped has no files at all.
class DriveMap {
public:
    // Maps the drive (a letter A to Z in either case) to a host folder;
    // throws std::invalid_argument for anything else.
    void map(wchar_t drive, std::filesystem::path folder);
    const std::filesystem::path* folderOf(wchar_t drive) const;
    // The mapped folders, by upper-case letter.
    const std::map<wchar_t, std::filesystem::path>& folders() const noexcept { return folders_; }
    // The control path (D:\Documentation\...) of a host file inside a
    // mapped folder, by the file as written (links are not followed);
    // nullopt for a file on no drive.
    std::optional<std::wstring> controlPathOf(const std::filesystem::path& hostFile) const;

private:
    std::map<wchar_t, std::filesystem::path> folders_;
};

// The host path that a control path names, or nullopt when it names none:
// an unmapped drive or a network share (\\server\share). Host names are
// UTF-8 whatever the locale (a service often runs under "C"). Backslashes and slashes both separate folders.
// Below a drive, "." and ".." are resolved within the path and never climb
// above the drive's folder, as on the original platform. A path without a
// drive letter is the host's own: absolute from "/", else relative to the
// working directory.
std::optional<std::filesystem::path> hostPath(const DriveMap& drives, const std::wstring& path);
// The same as the host's name of the path, without splitting it into a
// path's parts: what opening a file needs, at a fraction of the cost.
std::optional<std::string> hostPathName(const DriveMap& drives, const std::wstring& path);

} // namespace quorant::posix
