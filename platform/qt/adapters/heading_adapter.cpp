/*
 * Splits the heading's properties between two holders: font size, font class and alignment live in
 * the widget, the extents in ChildExtents. The heading's own names are tried first, and
 * ChildExtents throws for a name that neither knows.
 */
#include "platform/qt/adapters/heading_adapter.h"

#include "host/child_properties.h"
#include "platform/qt/widgets/heading_widget.h"

namespace quorant::qt {

HeadingAdapter::HeadingAdapter(HeadingWidget& widget, const ScreenMetrics& screen)
    : widget_(widget), extents_(widget, screen, design::Heading)
{
}

Variant HeadingAdapter::getProperty(std::wstring_view name)
{
    using childprops::HeadingProperty;
    if (const std::optional<HeadingProperty> own = childprops::headingProperty(name)) {
        // Each property reads back in its own type: a double for the size, a string for the class,
        // a 16-bit integer for the alignment left after both tests.
        if (*own == HeadingProperty::FontSize)
            return Variant::r8(widget_.fontPointSize());
        if (*own == HeadingProperty::FontClass)
            return Variant::string(widget_.fontClass().toStdWString());
        return Variant::i2(static_cast<std::int16_t>(widget_.alignmentValue()));
    }
    return extents_.get(name);
}

void HeadingAdapter::putProperty(std::wstring_view name, const Variant& value)
{
    using childprops::HeadingProperty;
    const std::optional<HeadingProperty> own = childprops::headingProperty(name);
    // The value is converted before the setter is called, so a conversion that throws leaves the
    // widget unchanged.
    if (!own)
        extents_.put(name, value);
    else if (*own == HeadingProperty::FontSize)
        widget_.setFontPointSize(childprops::fontSizeOf(value));
    else if (*own == HeadingProperty::FontClass)
        widget_.setFontClass(QString::fromStdWString(value.toString()));
    else
        widget_.setAlignmentValue(childprops::alignmentOf(value));
}

void HeadingAdapter::setHeadingText(const std::wstring& text) { widget_.setText(QString::fromStdWString(text)); }

} // namespace quorant::qt
