/*
 * Paints the header from two prepared pictures: a background with band, rule and logo or name, and
 * the clock's texts. prepareDrawing() renders the background and builds a new ClockFace from it
 * after a resize or font change, so the two match. Through the clock's signals the coming minute
 * is drawn ahead, and its turn repaints the clock's area alone.
 */
#include "platform/qt/widgets/header_widget.h"

#include "platform/qt/widgets/display_wait.h"
#include "platform/qt/widgets/maker_colours.h"
#include "platform/qt/widgets/picture_loader.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace quorant::qt {

HeaderWidget::HeaderWidget(const QString& logoFile, const QString& makerName, QWidget* parent)
    : QWidget(parent), logoFile_(logoFile), makerName_(makerName)
{
    // Every pixel comes from the background or the clock.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Read now, at most at the design size, and at the shown size once laid out.
    if (QFileInfo::exists(logoFile_))
        logo_ = loadPicture(logoFile_, QSize(1280, 140));
    connect(&clock_, &MinuteClock::minuteComing, this, &HeaderWidget::prepareMinute);
    connect(&clock_, &MinuteClock::minuteTurned, this, [this] { update(clock_.face().area()); });
}

void HeaderWidget::prepareMinute(qint64 minute)
{
    const QRect area = clock_.face().area();
    // A hidden header, or one without a clock area, has nothing to paint at the turn, so the work
    // ahead is skipped.
    if (!isVisible() || area.isEmpty())
        return;
    clock_.drawAhead(minute);
    takeDisplayWait(*this, area);
}

QRect HeaderWidget::logoArea() const
{
    // A height of 140 gives a rule of 5 and a margin of 17, which leaves 101 rows for the logo.
    // prepareDrawing() computes the rule by the same formula, and the two must stay equal.
    const int rule = std::max(2, height() / 26);
    const int margin = height() / 8;
    return rect().adjusted(2 * margin, margin, -2 * margin, -margin - rule);
}

QRect HeaderWidget::clockArea() const
{
    const QRect inner = logoArea();
    // QRect::right() is the last column inside the rectangle, hence the + 1 to include it.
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
    // The date takes what the time leaves, so an odd height loses no row: of 101 rows the time
    // gets 50 and the date 51.
    return QRect(inner.left(), time.bottom() + 1, inner.width(), inner.height() - time.height());
}

void HeaderWidget::resizeEvent(QResizeEvent*)
{
    // Read from the file again, because enlarging a pixmap loaded for a smaller header would blur
    // it. Once logo_ is null the file is not tried again and the name stands in.
    if (!logo_.isNull() && !logoArea().isEmpty())
        logo_ = loadPicture(logoFile_, logoArea().size());
    // Must follow the reading above, since logo_ is painted into the background.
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
    if (size().isEmpty()) {
        background_ = QImage();
        clock_.setFace(ClockFace());
        return;
    }
    // Sized in device pixels; with the ratio set before the painter starts, the drawing below can
    // use the widget's logical coordinates.
    background_ = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
    background_.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&background_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, height());
    band.setColorAt(0, Qt::white);
    band.setColorAt(1, QColor(228, 233, 239));
    painter.fillRect(rect(), band);
    const int rule = std::max(2, height() / 26);
    painter.fillRect(QRect(0, height() - rule, width(), rule), MakerNavy);

    painter.setPen(MakerNavy);
    if (!logo_.isNull()) {
        // A logo of 200 by 100 in an area 101 high and wide enough is drawn 202 by 101.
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
    painter.end();
    // The face cuts its own background out of this image, so the painting has to be finished
    // first.
    clock_.setFace(ClockFace(font(), timeLine(), dateLine(), clockArea(), background_));
}

void HeaderWidget::paintEvent(QPaintEvent* event)
{
    if (background_.isNull())
        return;
    // The clock's picture has the background under its texts already.
    const QRect clockArea = clock_.face().area();
    const bool clockShown = event->region().intersects(clockArea);
    // The clock's area is taken out so that its pixels are not painted twice.
    const QRegion plain = clockShown ? event->region().subtracted(clockArea) : event->region();
    QPainter painter(this);
    for (const QRect& part : plain)
        painter.drawImage(part, background_, devicePart(part, background_.devicePixelRatio()));
    if (clockShown)
        painter.drawImage(clockArea.topLeft(), clock_.pictureAt(MinuteClock::currentMinute()));
}

} // namespace quorant::qt
