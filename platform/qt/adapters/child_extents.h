#pragma once

#include "host/design.h"
#include "host/variant.h"

#include <optional>
#include <string_view>

class QWidget;

namespace quorant {
class ScreenMetrics;
}

namespace quorant::qt {

// The container's extent properties of one child: Left, Top, Width and
// Height, 32-bit floats in twips, kept as they were put and read back
// unchanged. Every put places the child's widget in pixels through the
// screen's twips per pixel, rounded to the nearest pixel.
class ChildExtents {
public:
    using Twips = design::Extent;

    // Places the widget at its design-time extents.
    ChildExtents(QWidget& widget, const ScreenMetrics& screen, Twips designTime);

    // Any other name throws error 438, as a child without that property.
    Variant get(std::wstring_view property) const;
    // Throws the conversion's failure when the value is no number.
    void put(std::wstring_view property, const Variant& value);

private:
    void place();

    QWidget& widget_;
    const ScreenMetrics& screen_;
    Twips twips_;
};

} // namespace quorant::qt
