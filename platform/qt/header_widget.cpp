#include "platform/qt/header_widget.h"

#include "platform/qt/picture_loader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QTime>

namespace quorant::qt {

namespace {

const QColor Navy(29, 59, 92);
constexpr int MinuteMilliseconds = 60 * 1000;
// The timer may fire a little early; this late, the new minute has begun.
constexpr int TickLateMilliseconds = 20;

} // namespace

HeaderWidget::HeaderWidget(const QString& logoFile, const QString& makerName, QWidget* parent)
    : QWidget(parent), logoFile_(logoFile), makerName_(makerName)
{
    // Read now, at most at the design size, and at the shown size once laid out.
    if (QFileInfo::exists(logoFile_))
        logo_ = loadPicture(logoFile_, QSize(1280, 140));
    clock_.setSingleShot(true);
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, &HeaderWidget::tick);
    waitForNextMinute();
}

void HeaderWidget::tick()
{
    update(clockArea());
    waitForNextMinute();
}

void HeaderWidget::waitForNextMinute()
{
    const QTime now = QTime::currentTime();
    clock_.start(MinuteMilliseconds - (now.second() * 1000 + now.msec()) + TickLateMilliseconds);
}

QRect HeaderWidget::clockArea() const
{
    const int margin = height() / 8;
    const int rule = std::max(2, height() / 26);
    const QRect inner = rect().adjusted(2 * margin, margin, -2 * margin, -margin - rule);
    // The right half; the logo or the maker's name stands at the left.
    return QRect(inner.center().x(), inner.top(), inner.right() - inner.center().x() + 1, inner.height());
}

QRect HeaderWidget::logoArea() const
{
    const int rule = std::max(2, height() / 26);
    const int margin = height() / 8;
    return rect().adjusted(2 * margin, margin, -2 * margin, -margin - rule);
}

void HeaderWidget::resizeEvent(QResizeEvent*)
{
    if (!logo_.isNull() && !logoArea().isEmpty())
        logo_ = loadPicture(logoFile_, logoArea().size());
}

void HeaderWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, height());
    band.setColorAt(0, Qt::white);
    band.setColorAt(1, QColor(228, 233, 239));
    painter.fillRect(rect(), band);
    const int rule = std::max(2, height() / 26);
    painter.fillRect(QRect(0, height() - rule, width(), rule), Navy);

    const int margin = height() / 8;
    const QRect inner = rect().adjusted(2 * margin, margin, -2 * margin, -margin - rule);
    painter.setPen(Navy);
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

    const QDateTime now = QDateTime::currentDateTime();
    QFont clockFont = font();
    clockFont.setPixelSize(std::max(10, inner.height() / 3));
    clockFont.setBold(true);
    painter.setFont(clockFont);
    const QRect top(inner.left(), inner.top(), inner.width(), inner.height() / 2);
    const QRect bottom(inner.left(), inner.top() + inner.height() / 2, inner.width(), inner.height() - top.height());
    painter.drawText(top, Qt::AlignRight | Qt::AlignBottom, now.toString(QStringLiteral("HH:mm")));
    clockFont.setBold(false);
    painter.setFont(clockFont);
    painter.drawText(bottom, Qt::AlignRight | Qt::AlignTop, now.toString(QStringLiteral("yyyy-MM-dd")));
}

} // namespace quorant::qt
