/*
 * Turns the folder layout worked out with Qt strings into standard paths, and hands the drive
 * folders on as a drive map. Both directions use the local 8-bit encoding, so a folder name is
 * converted back the way it came.
 */
#include "apps/check/installation.h"

#include "apps/check/check_options.h"
#include "apps/common/installation_layout.h"

namespace quorant::check {

namespace fs = std::filesystem;

namespace {

fs::path pathOf(const QString& text) { return fs::path(text.toLocal8Bit().toStdString()); }

} // namespace

Installation installationOf(const fs::path& folder, const CheckOptions& options)
{
    const InstallationLayout layout = installationLayout(QString::fromLocal8Bit(folder.string()), options);
    Installation result;
    result.folder = pathOf(layout.folder);
    result.project = pathOf(layout.project);
    result.texts = pathOf(layout.texts);
    result.pictures = pathOf(layout.pictures);
    result.variables = pathOf(layout.variables);
    // Drive letters change type here, from Qt's character to wchar_t, the key that driveMapOf
    // passes on.
    for (auto it = layout.drives.begin(); it != layout.drives.end(); ++it)
        result.drives[static_cast<wchar_t>(it.key().unicode())] = pathOf(it.value());
    return result;
}

posix::DriveMap driveMapOf(const Installation& installation)
{
    posix::DriveMap map;
    for (const auto& [letter, folder] : installation.drives)
        map.map(letter, folder);
    return map;
}

} // namespace quorant::check
