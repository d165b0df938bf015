/*
 * Decodes a picture at a reduced size where the file states its size beforehand, and hands a
 * failure on as text, which loadPicture logs before it returns a null pixmap.
 */
#include "platform/qt/widgets/picture_loader.h"

#include "platform/qt/logging/log_categories.h"

#include <QImageReader>

namespace quorant::qt {

PictureRead readPicture(const QString& file, const QSize& shown)
{
    QImageReader reader(file);
    const QSize full = reader.size();
    // A 4000 x 1000 picture shown at 400 x 400 is read at 400 x 100. For a very thin one a side
    // would scale to 0, so expandedTo raises it to 1.
    if (full.isValid() && shown.isValid() && !shown.isEmpty() &&
        (full.width() > shown.width() || full.height() > shown.height()))
        reader.setScaledSize(full.scaled(shown, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    PictureRead read{reader.read(), {}};
    if (read.image.isNull())
        read.error = reader.errorString();
    return read;
}

QPixmap loadPicture(const QString& file, const QSize& shown)
{
    const PictureRead read = readPicture(file, shown);
    if (read.image.isNull()) {
        qCWarning(lcPictures, "Quorant: the picture %s cannot be shown: %s", qPrintable(file), qPrintable(read.error));
        return {};
    }
    return QPixmap::fromImage(read.image);
}

} // namespace quorant::qt
