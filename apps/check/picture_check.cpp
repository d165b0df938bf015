/*
 * Checks one picture name the way the footer would take it and puts the outcome into words. The
 * name is first turned into a path inside the pictures folder, then tested for existence, for
 * being a folder, and finally by decoding the image. Each failure ends the check early, so later
 * fields are only filled when the earlier steps passed, and describePicture asks in the same
 * order.
 */
#include "apps/check/picture_check.h"

#include "apps/check/near_miss.h"

#include <QDir>
#include <QImageReader>

namespace quorant::check {

namespace fs = std::filesystem;

namespace {

// The footer's own rule: empty, absolute and climbing names show nothing.
fs::path fileOf(const fs::path& picturesFolder, const std::wstring& name)
{
    QString relative = QString::fromStdWString(name);
    // Backslashes become slashes first, so that the tests below see one kind of separator.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) ||
        (relative.size() >= 2 && relative.at(1) == QLatin1Char(':')))
        return {};
    const QString folder = QDir::cleanPath(QString::fromLocal8Bit(picturesFolder.string()));
    // Cleaning resolves the ".." parts, so "a/../b.bmp" stays inside and is accepted.
    const QString file = QDir::cleanPath(folder + QLatin1Char('/') + relative);
    // The slash belongs to the comparison: without it, "../pictures2/a.bmp" would pass, as
    // "pictures2" begins with "pictures".
    if (!file.startsWith(folder + QLatin1Char('/')))
        return {};
    return fs::path(file.toLocal8Bit().toStdString());
}

} // namespace

PictureCheck checkPicture(const fs::path& picturesFolder, const std::wstring& name)
{
    PictureCheck check;
    check.file = fileOf(picturesFolder, name);
    if (check.file.empty())
        return check;
    std::error_code error;
    check.exists = fs::exists(check.file, error);
    if (!check.exists) {
        check.caseNearMiss = caseNearMiss(check.file);
        return check;
    }
    check.folder = fs::is_directory(check.file, error);
    if (check.folder)
        return check;
    QImageReader reader(QString::fromLocal8Bit(check.file.string()));
    check.format = reader.format().toUpper().toStdString();
    // The whole image is decoded, not just its header, so a damaged file shows up as unreadable.
    const QImage image = reader.read();
    check.readable = !image.isNull();
    if (check.readable) {
        check.width = image.width();
        check.height = image.height();
    } else {
        check.readError = reader.errorString().toStdString();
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
        return text + ": Qt cannot read it (" + picture.readError + ")";
    return text + " (" + picture.format + ", " + std::to_string(picture.width) + " x " +
           std::to_string(picture.height) + ")";
}

} // namespace quorant::check
