#include "platform/qt/widgets/header_widget.h"

#include "platform/qt/widgets/maker_colours.h"
#include "platform/qt/widgets/picture_loader.h"

#include <QBackingStore>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPromise>

#include <algorithm>
#include <chrono>
#include <memory>

namespace quorant::qt {

namespace {

// The timer may fire a little early; this late, the new minute has begun.
constexpr qint64 TickLateMilliseconds = 20;
// Time enough for the worker to draw, and for the round trip on X11.
constexpr qint64 AheadMilliseconds = 500;

qint64 currentMinute() { return QDateTime::currentMSecsSinceEpoch() / MinuteMilliseconds; }

} // namespace

HeaderWidget::HeaderWidget(const QString& logoFile, const QString& makerName, QWidget* parent)
    : QWidget(parent), logoFile_(logoFile), makerName_(makerName)
{
    // Every pixel comes from the background or the clock.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Read now, at most at the design size, and at the shown size once laid out.
    if (QFileInfo::exists(logoFile_))
        logo_ = loadPicture(logoFile_, QSize(1280, 140));
    clock_.setSingleShot(true);
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, &HeaderWidget::tick);
    ahead_.setSingleShot(true);
    connect(&ahead_, &QTimer::timeout, this, &HeaderWidget::prepareNextMinute);
    drawer_.setMaxThreadCount(1);
    drawer_.setExpiryTimeout(-1);
    waitForNextMinute();
}

void HeaderWidget::tick()
{
    update(face_.area());
    waitForNextMinute();
}

void HeaderWidget::prepareNextMinute()
{
    if (!isVisible() || face_.area().isEmpty())
        return;
    drawAhead(currentMinute() + 1);
    // Only X11 waits so. A window with see-through pixels is left alone: a
    // paint begun there clears them.
    if (QGuiApplication::platformName() == QLatin1String("xcb") &&
        !window()->testAttribute(Qt::WA_TranslucentBackground))
        settleDisplay();
}

void HeaderWidget::drawAhead(qint64 minute)
{
    auto promise = std::make_shared<QPromise<ClockPicture>>();
    next_ = promise->future();
    drawer_.start([face = face_, minute, promise] {
        promise->start();
        promise->addResult(face.draw(minute));
        promise->finish();
    });
}

void HeaderWidget::settleDisplay()
{
    QBackingStore* store = backingStore();
    if (!store)
        return;
    // Beginning a paint makes Qt wait; nothing is painted or shown.
    store->beginPaint(QRect(mapTo(window(), face_.area().topLeft()), face_.area().size()));
    store->endPaint();
}

void HeaderWidget::waitForNextMinute()
{
    const qint64 left = MinuteMilliseconds - QDateTime::currentMSecsSinceEpoch() % MinuteMilliseconds;
    clock_.start(std::chrono::milliseconds(left + TickLateMilliseconds));
    if (left > AheadMilliseconds)
        ahead_.start(std::chrono::milliseconds(left - AheadMilliseconds));
}

QRect HeaderWidget::logoArea() const
{
    const int rule = std::max(2, height() / 26);
    const int margin = height() / 8;
    return rect().adjusted(2 * margin, margin, -2 * margin, -margin - rule);
}

QRect HeaderWidget::clockArea() const
{
    const QRect inner = logoArea();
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
    return QRect(inner.left(), time.bottom() + 1, inner.width(), inner.height() - time.height());
}

void HeaderWidget::resizeEvent(QResizeEvent*)
{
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
    shown_ = {};
    next_ = {};
    if (size().isEmpty()) {
        background_ = QImage();
        face_ = ClockFace();
        return;
    }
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
    face_ = ClockFace(font(), timeLine(), dateLine(), clockArea(), background_);
}

const QImage& HeaderWidget::clockAt(qint64 minute)
{
    if (shown_.minute != minute) {
        if (next_.isFinished() && next_.resultCount() > 0 && next_.result().minute == minute)
            shown_ = next_.takeResult();
        else
            shown_ = face_.draw(minute);
    }
    return shown_.image;
}

void HeaderWidget::paintEvent(QPaintEvent* event)
{
    if (background_.isNull())
        return;
    // The clock's picture has the background under its texts already.
    const bool clockShown = event->region().intersects(face_.area());
    const QRegion plain = clockShown ? event->region().subtracted(face_.area()) : event->region();
    QPainter painter(this);
    for (const QRect& part : plain)
        painter.drawImage(part, background_, devicePart(part, background_.devicePixelRatio()));
    if (clockShown)
        painter.drawImage(face_.area().topLeft(), clockAt(currentMinute()));
}

} // namespace quorant::qt
