#pragma once

#include "platform/posix/drive_map.h"

#include <QChar>
#include <QMap>
#include <QString>

#include <filesystem>
#include <map>

namespace quorant::check {

struct CheckOptions;

// Where the parts of an installation are, laid out as the viewer takes
// them: the project panel/ with texts.json and pictures/, and every
// one-letter folder under drives/ as that drive, with the options' drives
// on top.
struct Installation {
    std::filesystem::path folder;
    std::filesystem::path project;
    std::filesystem::path texts;
    std::filesystem::path pictures;
    std::filesystem::path variables;
    std::map<wchar_t, std::filesystem::path> drives; // upper-case letters
};

Installation installationOf(const std::filesystem::path& folder, const CheckOptions& options);

// The drives as the control's file system takes them.
posix::DriveMap driveMapOf(const Installation& installation);

} // namespace quorant::check
