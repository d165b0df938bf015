/*
 * Works out once where the time and date texts can fall, keeps the background under that area, and
 * draws a given minute's texts onto a copy of it. The constructor does the measuring and cutting,
 * and draw() only reads the result, so its picture can be laid at the area's top left corner as it
 * is. Without an area draw() returns the minute with a null image.
 */
#include "platform/qt/widgets/clock_face.h"

#include "platform/qt/widgets/maker_colours.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace quorant::qt {

namespace {

const QString TimeFormat = QStringLiteral("HH:mm");
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
constexpr Qt::Alignment TimeAlignment = Qt::AlignRight | Qt::AlignBottom;
constexpr Qt::Alignment DateAlignment = Qt::AlignRight | Qt::AlignTop;

// A text of the format's length in its widest digit, which no time's or
// date's text outgrows.
QString widestText(const QString& format, const QFontMetrics& metrics)
{
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    // Only letters are replaced and separators stay: with 8 as the widest digit, HH:mm becomes
    // 88:88.
    QString text = format;
    for (QChar& c : text) {
        if (c.isLetter())
            c = widest;
    }
    return text;
}

} // namespace

QRect devicePart(const QRect& area, qreal ratio)
{
    // At ratio 1.5 an area of 20 by 6 at (10, 4) becomes 30 by 9 at (15, 6).
    return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect();
}

ClockFace::ClockFace(const QFont& font, const QRect& timeLine, const QRect& dateLine, const QRect& clockArea,
                     const QImage& background)
    : timeFont_(font), timeLine_(timeLine), dateLine_(dateLine)
{
    // Two lines of 52 pixels each give a font of 34.
    timeFont_.setPixelSize(std::max(10, (timeLine.height() + dateLine.height()) / 3));
    timeFont_.setBold(true);
    dateFont_ = timeFont_;
    dateFont_.setBold(false);
    const QFontMetrics timeMetrics(timeFont_);
    const QFontMetrics dateMetrics(dateFont_);
    const QRect timeText = timeMetrics.boundingRect(timeLine, TimeAlignment, widestText(TimeFormat, timeMetrics));
    const QRect dateText = dateMetrics.boundingRect(dateLine, DateAlignment, widestText(DateFormat, dateMetrics));
    // Room for what antialiasing and bold glyphs draw beyond their advance.
    const int bleed = timeFont_.pixelSize() / 8 + 1;
    area_ = timeText.united(dateText).adjusted(-bleed, -bleed, bleed, bleed).intersected(clockArea);
    if (area_.isEmpty() || background.isNull()) {
        area_ = QRect();
        return;
    }
    // copy() counts in the image's own pixels, so the area is converted from header coordinates
    // first.
    background_ = background.copy(devicePart(area_, background.devicePixelRatio()));
    background_.setDevicePixelRatio(background.devicePixelRatio());
}

ClockPicture ClockFace::draw(qint64 minute) const
{
    if (area_.isEmpty())
        return {minute, QImage()};
    QImage image = background_.copy();
    QPainter painter(&image);
    // The lines are in header coordinates; the shift puts the area's corner at the image's origin.
    painter.translate(-area_.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(MakerNavy);
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(minute * MinuteMilliseconds);
    painter.setFont(timeFont_);
    painter.drawText(timeLine_, TimeAlignment, time.toString(TimeFormat));
    painter.setFont(dateFont_);
    painter.drawText(dateLine_, DateAlignment, time.toString(DateFormat));
    painter.end();
    return {minute, std::move(image)};
}

} // namespace quorant::qt
