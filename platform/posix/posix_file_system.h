#pragma once

#include "platform/file_system.h"
#include "platform/host_paths.h"
#include "platform/posix/drive_map.h"

namespace quorant::posix {

// The host file system behind the control's Windows-style paths (see
// hostPath for how a path is found). Names are compared as the host file
// system compares them: case-sensitive on Linux.
class PosixFileSystem final : public FileSystem, public HostPaths {
public:
    explicit PosixFileSystem(DriveMap drives) : drives_(std::move(drives)) {}

    const DriveMap& driveMap() const noexcept { return drives_; }

    // True for a regular file (or a link to one) whose name does not begin
    // with a dot: the host's hidden files. A path that names no host file
    // is false; a search the system refuses (no permission on a folder, a
    // name too long, a loop of links, an I/O error) throws error 52.
    bool isOrdinaryFile(const std::wstring& path) override;
    // Regular files only; a folder, a device or a pipe cannot be opened.
    std::unique_ptr<InputFile> openForReading(const std::wstring& path) override;

    std::optional<std::filesystem::path> hostPathOf(const std::wstring& path) const override
    {
        return hostPath(drives_, path);
    }

private:
    DriveMap drives_;
};

} // namespace quorant::posix
