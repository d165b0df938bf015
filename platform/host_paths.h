#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quorant {

// Where the control's own path names (D:\Documentation\...) are on the
// host, for the parts that hand a file to a host program such as the
// browser engine.
class HostPaths {
public:
    virtual ~HostPaths() = default;

    // nullopt when the path names no host file (a drive that is not
    // mapped, a network share).
    virtual std::optional<std::filesystem::path> hostPathOf(const std::wstring& path) const = 0;
};

} // namespace quorant
