#include "platform/qt/widgets/picture_loader.h"

#include "platform/qt/logging/log_categories.h"

#include <QImageReader>

namespace quorant::qt {

QPixmap loadPicture(const QString& file, const QSize& shown)
{
    QImageReader reader(file);
    const QSize full = reader.size();
    if (full.isValid() && shown.isValid() && !shown.isEmpty() &&
        (full.width() > shown.width() || full.height() > shown.height()))
        reader.setScaledSize(full.scaled(shown, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qCWarning(lcPictures, "Quorant: the picture %s cannot be shown: %s", qPrintable(file),
                  qPrintable(reader.errorString()));
        return {};
    }
    return QPixmap::fromImage(picture);
}

} // namespace quorant::qt
