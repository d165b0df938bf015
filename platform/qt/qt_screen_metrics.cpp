#include "platform/qt/qt_screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorant::qt {

namespace {

constexpr float TwipsPerInch = 1440;
constexpr float DesignTwipsPerPixel = 15;

float twipsPerPixel(qreal logicalDpi)
{
    return logicalDpi > 0 ? TwipsPerInch / static_cast<float>(logicalDpi) : DesignTwipsPerPixel;
}

} // namespace

float QtScreenMetrics::twipsPerPixelX() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? twipsPerPixel(screen->logicalDotsPerInchX()) : DesignTwipsPerPixel;
}

float QtScreenMetrics::twipsPerPixelY() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? twipsPerPixel(screen->logicalDotsPerInchY()) : DesignTwipsPerPixel;
}

} // namespace quorant::qt
