#pragma once

#include "platform/file_system.h"
#include "platform/host_paths.h"

#include <string>
#include <vector>

namespace quorant::posix {

// The component's file system, which keeps the names it looked for in
// vain since it last found one, so that a start page that cannot be found
// can be reported with the paths tried and where they lead.
class TriedFiles final : public FileSystem {
public:
    TriedFiles(FileSystem& files, const HostPaths& paths) : files_(files), paths_(paths) {}

    bool isOrdinaryFile(const std::wstring& path) override;
    std::unique_ptr<InputFile> openForReading(const std::wstring& path) override;

    // Each path looked for in vain, with its host path or why it has
    // none, such as "D:\Doc\Start.html (/srv/d/Doc/Start.html; the folder
    // /srv/d of drive D: is missing)"; then forgets them.
    std::vector<std::wstring> takeMisses();

private:
    FileSystem& files_;
    const HostPaths& paths_;
    std::vector<std::wstring> misses_;
};

} // namespace quorant::posix
