/*
 * Finds out what the footer would make of a picture name and puts the outcome into one line.
 * checkPicture goes from refused name to missing file to folder to reading, and returns at the
 * first that applies with the later fields left at their defaults; describePicture tests in the
 * same order, so a field is looked at only when it was filled.
 */
#include "apps/check/picture_check.h"

#include "apps/check/near_miss.h"

#include "platform/qt/widgets/picture_file.h"
#include "platform/qt/widgets/picture_loader.h"

#include <QImageReader>

namespace quorant::check {

namespace fs = std::filesystem;

PictureCheck checkPicture(const fs::path& picturesFolder, const std::wstring& name, const QSize& face)
{
    PictureCheck check;
    const QString file =
        qt::pictureFile(QString::fromLocal8Bit(picturesFolder.string()), QString::fromStdWString(name));
    if (file.isEmpty())
        return check;
    check.file = fs::path(file.toLocal8Bit().toStdString());
    std::error_code error;
    // With an error code the test does not throw; a path that cannot be examined counts as
    // missing.
    check.exists = fs::exists(check.file, error);
    if (!check.exists) {
        check.caseNearMiss = caseNearMiss(check.file);
        return check;
    }
    check.folder = fs::is_directory(check.file, error);
    if (check.folder)
        return check;
    // The footer's own reading, at the face's size.
    QImageReader reader(file);
    check.format = reader.format().toUpper().toStdString();
    const qt::PictureRead read = qt::readPicture(file, face);
    check.readable = !read.image.isNull();
    if (check.readable) {
        // Not every format tells its size before decoding; then the size of the decoded image is
        // taken, which was read for the face.
        const QSize full = reader.size().isValid() ? reader.size() : read.image.size();
        check.width = full.width();
        check.height = full.height();
    } else {
        check.readError = read.error.toStdString();
    }
    return check;
}

std::string describePicture(const PictureCheck& picture)
{
    if (picture.file.empty())
        return "refused: the footer takes only names inside the pictures folder";
    std::string text = picture.file.string();
    if (!picture.exists) {
        text += ": missing";
        if (picture.caseNearMiss)
            text += " (" + picture.caseNearMiss->string() + " differs only in letter case)";
        return text;
    }
    if (picture.folder)
        return text + ": a folder";
    if (!picture.readable)
        return text + ": the footer cannot read it (" + picture.readError + ")";
    return text + " (" + picture.format + ", " + std::to_string(picture.width) + " x " +
           std::to_string(picture.height) + ")";
}

} // namespace quorant::check
