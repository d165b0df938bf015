/*
 * Hands ChildExtents the header's design-time extents: 19200 by 1560 twips, 1280 by 104 pixels at
 * 15 twips each.
 */
#include "platform/qt/header_adapter.h"

namespace quorant::qt {

namespace {

constexpr ChildExtents::Twips DesignTimeExtents{0, 0, 19200, 1560};

} // namespace

HeaderAdapter::HeaderAdapter(QWidget& widget, const ScreenMetrics& screen) : extents_(widget, screen, DesignTimeExtents)
{
}

} // namespace quorant::qt
