/*
 * Paints the header from two cached layers: a background with band, rule and logo or name, rebuilt
 * at each resize or font change, and a small clock image for one minute. Two single-shot timers
 * are armed together: one prepares the next minute's image halfway there, the other asks for a
 * repaint just after the minute has changed. Painting reads the system clock itself and takes the
 * prepared image only when its minute matches, so a late timer or a changed clock costs a redraw
 * but shows no wrong time.
 */
#include "platform/qt/header_widget.h"

#include "platform/qt/picture_loader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <utility>

namespace quorant::qt {

namespace {

const QColor Navy(29, 59, 92);
constexpr qint64 MinuteMilliseconds = 60 * 1000;
// The timer may fire a little early; this late, the new minute has begun.
constexpr qint64 TickLateMilliseconds = 20;

const QString TimeFormat = QStringLiteral("HH:mm");
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
constexpr Qt::Alignment TimeAlignment = Qt::AlignRight | Qt::AlignBottom;
constexpr Qt::Alignment DateAlignment = Qt::AlignRight | Qt::AlignTop;

qint64 currentMinute() { return QDateTime::currentMSecsSinceEpoch() / MinuteMilliseconds; }

// A text of the format's length in its widest digit, which no time's or
// date's text outgrows.
QString widestText(const QString& format, const QFontMetrics& metrics)
{
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    // Only the format's letters are replaced, the separators stay: with 0 as the widest digit,
    // HH:mm becomes 00:00.
    QString text = format;
    for (QChar& c : text) {
        if (c.isLetter())
            c = widest;
    }
    return text;
}

} // namespace

HeaderWidget::HeaderWidget(const QString& logoFile, const QString& makerName, QWidget* parent)
    : QWidget(parent), logoFile_(logoFile), makerName_(makerName)
{
    // Read now, at most at the design size, and at the shown size once laid out.
    if (QFileInfo::exists(logoFile_))
        logo_ = loadPicture(logoFile_, QSize(1280, 140));
    clock_.setSingleShot(true);
    // A coarse timer may be off by 5 %, up to 3 s in a minute, and the clock would visibly lag.
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, &HeaderWidget::tick);
    ahead_.setSingleShot(true);
    connect(&ahead_, &QTimer::timeout, this, &HeaderWidget::drawNextMinute);
    waitForNextMinute();
}

void HeaderWidget::tick()
{
    update(clockTextArea_);
    waitForNextMinute();
}

void HeaderWidget::drawNextMinute()
{
    // Without a picture drawn ahead, clockAt draws the minute when it is painted, so a hidden
    // header can skip this work.
    if (isVisible() && !clockTextArea_.isEmpty())
        next_ = drawClock(currentMinute() + 1);
}

void HeaderWidget::waitForNextMinute()
{
    // Worked out from the system clock each time, so delays do not add up. At 45 s past the
    // minute, 15000 ms are left: the tick comes after 15020 ms and the drawing ahead after 7500
    // ms.
    const qint64 left = MinuteMilliseconds - QDateTime::currentMSecsSinceEpoch() % MinuteMilliseconds;
    clock_.start(std::chrono::milliseconds(left + TickLateMilliseconds));
    ahead_.start(std::chrono::milliseconds(left / 2));
}

QRect HeaderWidget::logoArea() const
{
    // At a height of 104 the rule takes 4 pixels and the margin is 13, doubled at the sides, which
    // leaves 74 pixels of height for the content.
    const int rule = std::max(2, height() / 26);
    const int margin = height() / 8;
    return rect().adjusted(2 * margin, margin, -2 * margin, -margin - rule);
}

QRect HeaderWidget::clockArea() const
{
    const QRect inner = logoArea();
    // right() is the last column inside the rectangle, hence the 1 added to the width.
    return QRect(inner.center().x(), inner.top(), inner.right() - inner.center().x() + 1, inner.height());
}

QRect HeaderWidget::timeLine() const
{
    const QRect inner = logoArea();
    return QRect(inner.left(), inner.top(), inner.width(), inner.height() / 2);
}

QRect HeaderWidget::dateLine() const
{
    const QRect inner = logoArea();
    const QRect time = timeLine();
    // The date's line takes what the halving leaves: of 75 pixels the time gets 37 and the date
    // 38.
    return QRect(inner.left(), time.bottom() + 1, inner.width(), inner.height() - time.height());
}

QRectF HeaderWidget::backgroundPart(const QRect& area) const
{
    // Widget coordinates are logical, but a pixmap's source rectangle counts device pixels: at
    // ratio 2, x 10 becomes 20.
    const qreal ratio = background_.devicePixelRatio();
    return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
}

void HeaderWidget::resizeEvent(QResizeEvent*)
{
    // Read from the file again, not scaled from the last size, so that growing after shrinking
    // loses no detail. It must come before prepareDrawing, which paints the logo into the
    // background.
    if (!logo_.isNull() && !logoArea().isEmpty())
        logo_ = loadPicture(logoFile_, logoArea().size());
    prepareDrawing();
}

void HeaderWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        prepareDrawing();
    QWidget::changeEvent(event);
}

void HeaderWidget::prepareDrawing()
{
    const QRect inner = logoArea();
    timeFont_ = font();
    // A content height of 74 gives a font of 24 pixels, and below that a bleed of 4 around the
    // texts.
    timeFont_.setPixelSize(std::max(10, inner.height() / 3));
    timeFont_.setBold(true);
    dateFont_ = timeFont_;
    dateFont_.setBold(false);
    const QFontMetrics timeMetrics(timeFont_);
    const QFontMetrics dateMetrics(dateFont_);
    const QRect timeText = timeMetrics.boundingRect(timeLine(), TimeAlignment, widestText(TimeFormat, timeMetrics));
    const QRect dateText = dateMetrics.boundingRect(dateLine(), DateAlignment, widestText(DateFormat, dateMetrics));
    // Room for what antialiasing and bold glyphs draw beyond their advance.
    const int bleed = timeFont_.pixelSize() / 8 + 1;
    // Cut to the right half, so that redrawing the clock leaves the left half alone.
    clockTextArea_ = timeText.united(dateText).adjusted(-bleed, -bleed, bleed, bleed).intersected(clockArea());
    // Both pictures hold the old fonts and background. An empty one has minute -1, which the
    // current minute does not match, so the next paint draws afresh.
    shown_ = {};
    next_ = {};

    if (size().isEmpty()) {
        background_ = QPixmap();
        return;
    }
    // Allocated in device pixels; with the ratio set, the painter below still works in logical
    // ones.
    background_ = QPixmap(size() * devicePixelRatioF());
    background_.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&background_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, height());
    band.setColorAt(0, Qt::white);
    band.setColorAt(1, QColor(228, 233, 239));
    painter.fillRect(rect(), band);
    const int rule = std::max(2, height() / 26);
    painter.fillRect(QRect(0, height() - rule, width(), rule), Navy);

    painter.setPen(Navy);
    if (!logo_.isNull()) {
        // The logo fills the height or the width, whichever it reaches first: 300 x 100 in 1228 x
        // 74 becomes 222 x 74.
        const QSize size = logo_.size().scaled(inner.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(
            QRect(inner.left(), inner.top() + (inner.height() - size.height()) / 2, size.width(), size.height()),
            logo_);
    } else if (!makerName_.isEmpty()) {
        QFont name = font();
        name.setBold(true);
        name.setPixelSize(std::max(10, inner.height() / 2));
        painter.setFont(name);
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, makerName_);
    }
}

HeaderWidget::ClockPicture HeaderWidget::drawClock(qint64 minute) const
{
    const qreal ratio = background_.devicePixelRatio();
    QImage image(clockTextArea_.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    // The image has no alpha channel, so its piece of the background goes in first. Only then is
    // the origin moved, so that the texts can use widget coordinates.
    painter.drawPixmap(QRect(QPoint(0, 0), clockTextArea_.size()), background_, backgroundPart(clockTextArea_));
    painter.translate(-clockTextArea_.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Navy);
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(minute * MinuteMilliseconds);
    painter.setFont(timeFont_);
    painter.drawText(timeLine(), TimeAlignment, time.toString(TimeFormat));
    painter.setFont(dateFont_);
    painter.drawText(dateLine(), DateAlignment, time.toString(DateFormat));
    return {minute, std::move(image)};
}

const QImage& HeaderWidget::clockAt(qint64 minute)
{
    if (shown_.minute != minute) {
        // Moving the prepared picture out leaves next_ empty, ready for the following minute. Any
        // other minute, as after a change of the system clock, is drawn here.
        if (next_.minute == minute)
            shown_ = std::exchange(next_, {});
        else
            shown_ = drawClock(minute);
    }
    return shown_.image;
}

void HeaderWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the exposed parts are copied, so the tick's update repaints little more than the clock.
    for (const QRect& part : event->region())
        painter.drawPixmap(part, background_, backgroundPart(part));
    if (!background_.isNull() && event->region().intersects(clockTextArea_))
        painter.drawImage(clockTextArea_.topLeft(), clockAt(currentMinute()));
}

} // namespace quorant::qt
