#pragma once

#include <QFont>
#include <QImage>
#include <QRect>

namespace quorant::qt {

constexpr qint64 MinuteMilliseconds = 60 * 1000;

// The clock's pixels for one minute (minutes since the epoch).
struct ClockPicture {
    qint64 minute = -1;
    QImage image;
};

// The pixels of an image at that device pixel ratio that cover area, in
// the coordinates of the widget the image is of.
QRect devicePart(const QRect& area, qreal ratio);

// How the header draws its time and date at one size and font: the area
// their texts may cover, with the header's own background under it. It
// holds only images and fonts, so a copy can draw on a worker thread.
class ClockFace {
public:
    ClockFace() = default;
    // The lines and the clock's area are in the header's coordinates;
    // background is the whole header's, at its device pixel ratio.
    ClockFace(const QFont& font, const QRect& timeLine, const QRect& dateLine, const QRect& clockArea,
              const QImage& background);

    // Where the texts stand, in the header; empty before the header has a size.
    QRect area() const { return area_; }
    ClockPicture draw(qint64 minute) const;

private:
    QFont timeFont_;
    QFont dateFont_;
    QRect timeLine_;
    QRect dateLine_;
    QRect area_;
    QImage background_; // of area_ only
};

} // namespace quorant::qt
