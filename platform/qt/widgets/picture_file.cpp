/*
 * Joins a picture's name to the pictures folder and checks the result as text, without looking at
 * the disk.
 */
#include "platform/qt/widgets/picture_file.h"

#include <QDir>

namespace quorant::qt {

QString pictureFile(const QString& picturesFolder, const QString& name)
{
    QString relative = name;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) ||
        (relative.size() >= 2 && relative.at(1) == QLatin1Char(':')))
        return {};
    const QString folder = QDir::cleanPath(picturesFolder);
    const QString file = QDir::cleanPath(folder + QLatin1Char('/') + relative);
    // cleanPath has resolved each "..": from /pics, "../pics2/a.gif" becomes /pics2/a.gif, which
    // only the slash in the prefix keeps out.
    if (!file.startsWith(folder + QLatin1Char('/')))
        return {};
    return file;
}

} // namespace quorant::qt
