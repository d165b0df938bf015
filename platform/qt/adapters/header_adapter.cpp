/*
 * Hands the widget to ChildExtents, which places it at once.
 */
#include "platform/qt/adapters/header_adapter.h"

namespace quorant::qt {

HeaderAdapter::HeaderAdapter(QWidget& widget, const ScreenMetrics& screen) : extents_(widget, screen, design::Header) {}

} // namespace quorant::qt
