#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace quorant::qt {

// A picture as read for a face of the given size, or why it cannot be.
struct PictureRead {
    QImage image; // null when the file cannot be read
    QString error;
};

// Reads a picture file at the size it is shown at: scaled down, keeping
// its side ratio, to fit in shown (never up: the painter does that), so a
// huge picture does not stay in memory at full size. The decoding keeps to
// Qt's allocation limit (QImageReader::allocationLimit). Needs no display,
// so quorant-check judges a picture with it as the footer does.
PictureRead readPicture(const QString& file, const QSize& shown);

// readPicture as a pixmap; a file that cannot be read gives a null pixmap
// and a warning with the file's name.
QPixmap loadPicture(const QString& file, const QSize& shown);

} // namespace quorant::qt
