/*
 * Works out twips per pixel for each axis as 1440 divided by the primary screen's logical dots per
 * inch, so 96 gives 15; without a screen, or with a value not above 0, the design constant stands
 * in.
 */
#include "platform/qt/qt_screen_metrics.h"

#include "host/design.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorant::qt {

namespace {

constexpr float TwipsPerInch = 1440;

float twipsPerPixel(qreal logicalDpi)
{
    return logicalDpi > 0 ? TwipsPerInch / static_cast<float>(logicalDpi) : design::TwipsPerPixel;
}

} // namespace

float QtScreenMetrics::twipsPerPixelX() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? twipsPerPixel(screen->logicalDotsPerInchX()) : design::TwipsPerPixel;
}

float QtScreenMetrics::twipsPerPixelY() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? twipsPerPixel(screen->logicalDotsPerInchY()) : design::TwipsPerPixel;
}

} // namespace quorant::qt
