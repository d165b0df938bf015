#include "platform/qt/adapters/heading_adapter.h"

#include "host/failure.h"
#include "platform/qt/widgets/heading_widget.h"

namespace quorant::qt {

namespace {

} // namespace

HeadingAdapter::HeadingAdapter(HeadingWidget& widget, const ScreenMetrics& screen)
    : widget_(widget), extents_(widget, screen, design::Heading)
{
}

Variant HeadingAdapter::getProperty(std::wstring_view name)
{
    if (name == property::FontSize)
        return Variant::r8(widget_.fontPointSize());
    if (name == property::FontClass)
        return Variant::string(widget_.fontClass().toStdWString());
    if (name == property::Alignment)
        return Variant::i2(static_cast<std::int16_t>(widget_.alignmentValue()));
    return extents_.get(name);
}

void HeadingAdapter::putProperty(std::wstring_view name, const Variant& value)
{
    if (name == property::FontSize) {
        const double points = value.toDouble();
        if (!(points > 0))
            throw Failure::runtime(errors::InvalidProcedureCall);
        widget_.setFontPointSize(points);
    } else if (name == property::FontClass) {
        widget_.setFontClass(QString::fromStdWString(value.toString()));
    } else if (name == property::Alignment) {
        if (!widget_.setAlignmentValue(value.toInt16()))
            throw Failure::runtime(errors::InvalidProcedureCall);
    } else {
        extents_.put(name, value);
    }
}

void HeadingAdapter::setHeadingText(const std::wstring& text) { widget_.setText(QString::fromStdWString(text)); }

} // namespace quorant::qt
