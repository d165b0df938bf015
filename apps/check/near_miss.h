#pragma once

#include <filesystem>
#include <optional>

namespace quorant::check {

// The file that exists where the absolute path would be if letter case
// did not count (as on the panel's original platform), when the path
// itself does not exist: /d/PX-400/start.html for /d/PX-400/Start.html.
std::optional<std::filesystem::path> caseNearMiss(const std::filesystem::path& path);

} // namespace quorant::check
