#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace quorant::qt {

// Reads a picture file at the size it is shown at: scaled down, keeping
// its side ratio, to fit in shown (never up: the painter does that), so a
// huge picture does not stay in memory at full size. The decoding keeps to
// Qt's allocation limit (QImageReader::allocationLimit). A file that
// cannot be read gives a null pixmap and a warning with the file's name.
QPixmap loadPicture(const QString& file, const QSize& shown);

} // namespace quorant::qt
