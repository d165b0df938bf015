/*
 * Looks for a path that differs from the wanted one only in letter case, walking down from the
 * root one part at a time. A part that exists as written is kept, and only otherwise is its folder
 * listed.
 */
#include "apps/check/near_miss.h"

#include "host/text.h"

namespace quorant::check {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> entryIgnoringCase(const fs::path& folder, const fs::path& name)
{
    const std::wstring wanted = fromUtf8(name.string());
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (equalsIgnoringCase(fromUtf8(entry.path().filename().string()), wanted))
            return entry.path();
    }
    return std::nullopt;
}

} // namespace

std::optional<fs::path> caseNearMiss(const fs::path& path)
{
    std::error_code error;
    if (!path.is_absolute() || fs::exists(path, error))
        return std::nullopt;
    // For /d/PX/Start.html, d and PX are kept as they are, and the listing of /d/PX then yields
    // start.html.
    fs::path found = path.root_path();
    bool changed = false;
    for (const fs::path& part : path.relative_path()) {
        if (part.empty())
            continue;
        if (fs::exists(found / part, error)) {
            found /= part;
            continue;
        }
        const std::optional<fs::path> other = entryIgnoringCase(found, part);
        // One part without a match ends the search, since nothing below it can exist.
        if (!other)
            return std::nullopt;
        found = *other;
        changed = true;
    }
    return changed ? std::optional<fs::path>(found) : std::nullopt;
}

} // namespace quorant::check
