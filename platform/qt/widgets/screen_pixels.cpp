/*
 * Divides counts of screen pixels by the ratio to get logical pixels; style sends each px number
 * of a sheet through length and copies the text between them unchanged.
 */
#include "platform/qt/widgets/screen_pixels.h"

#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quorant::qt {

namespace {

// A ratio such as 1.25 leaves a product like 819.9999; it is 820.
constexpr qreal Slack = 1e-6;

} // namespace

ScreenPixels::ScreenPixels(const QWidget& widget) : ScreenPixels(widget.devicePixelRatioF()) {}

// The lower bound keeps the divisions below from a ratio of zero or less.
ScreenPixels::ScreenPixels(qreal ratio) : ratio_(std::max(ratio, Slack)) {}

// Rounds down where length rounds to the nearest: at ratio 1.5, 100 gives an edge of 66 but a
// length of 67.
int ScreenPixels::edge(int pixels) const { return static_cast<int>(std::floor(pixels / ratio_ + Slack)); }

int ScreenPixels::length(int pixels) const
{
    return pixels <= 0 ? 0 : std::max(1, static_cast<int>(std::lround(pixels / ratio_)));
}

QString ScreenPixels::style(const QString& sheet) const
{
    // At ratio 1.25, "22px" becomes "18px" (17.6 rounded).
    static const QRegularExpression pixels(QStringLiteral("\\b([0-9]+)px\\b"));
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : pixels.globalMatch(sheet)) {
        result += QStringView(sheet).mid(from, match.capturedStart() - from);
        result += QString::number(length(match.captured(1).toInt())) + QStringLiteral("px");
        from = match.capturedEnd();
    }
    result += QStringView(sheet).mid(from);
    return result;
}

} // namespace quorant::qt
