/*
 * Keeps a child's extents in twips and derives its widget's pixels from them. Reading and writing
 * share one lookup from name to field. Each placement starts from the stored twips, so rounding
 * errors do not add up.
 */
#include "platform/qt/adapters/child_extents.h"

#include "host/child_properties.h"
#include "host/failure.h"
#include "platform/qt/adapters/twips.h"
#include "platform/screen_metrics.h"

#include <QWidget>

namespace quorant::qt {

namespace {

float ChildExtents::Twips::*memberFor(std::wstring_view property)
{
    if (float ChildExtents::Twips::*member = childprops::extentMember(property))
        return member;
    throw Failure::runtime(errors::MemberNotSupported);
}

} // namespace

ChildExtents::ChildExtents(QWidget& widget, const ScreenMetrics& screen, Twips designTime)
    : widget_(widget), screen_(screen), twips_(designTime)
{
    place();
}

Variant ChildExtents::get(std::wstring_view property) const { return Variant::r4(twips_.*memberFor(property)); }

void ChildExtents::put(std::wstring_view property, const Variant& value)
{
    float Twips::*member = memberFor(property);
    // The conversion comes first: if it throws, the old extent and the widget's place remain.
    twips_.*member = value.toFloat();
    place();
}

void ChildExtents::place()
{
    const float x = screen_.twipsPerPixelX();
    const float y = screen_.twipsPerPixelY();
    // At 15 twips a pixel, 1000 twips give 67 pixels. A negative Left stays negative, a negative
    // Width becomes 0.
    widget_.setGeometry(twipsToPixels(twips_.Left, x), twipsToPixels(twips_.Top, y), twipsToSize(twips_.Width, x),
                        twipsToSize(twips_.Height, y));
}

} // namespace quorant::qt
