#pragma once

#include <QSize>

#include <filesystem>
#include <optional>
#include <string>

namespace quorant::check {

// What becomes of a picture name of the INI file, as the footer takes it:
// relative to the pictures folder, with backslashes.
struct PictureCheck {
    std::filesystem::path file; // empty when the footer refuses the name
    bool exists = false;
    bool folder = false;
    std::optional<std::filesystem::path> caseNearMiss;
    // Filled when the file exists: whether the footer's reader can read it
    // at the face's size, and what it holds (the file's own size).
    bool readable = false;
    std::string format;
    std::string readError;
    int width = 0;
    int height = 0;
};

// The file is read as the footer reads it, for a face of the given size.
PictureCheck checkPicture(const std::filesystem::path& picturesFolder, const std::wstring& name, const QSize& face);

// One line about the outcome: "Footer/F_Back.gif (GIF, 64 x 64)".
std::string describePicture(const PictureCheck& picture);

} // namespace quorant::check
