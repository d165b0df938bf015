/*
 * Maps property names to a member of design::Extent or to a heading property, and converts
 * variants to checked heading values. An unknown name gives an empty result, while a value out of
 * range throws.
 */
#include "host/child_properties.h"

#include "host/child_control.h"
#include "host/failure.h"
#include "host/text.h"

namespace quorant::childprops {

// The result is a pointer to member, so one lookup serves both reading and writing on whichever
// Extent the caller applies it to.
float design::Extent::*extentMember(std::wstring_view name) noexcept
{
    if (equalsIgnoringCase(name, property::Left))
        return &design::Extent::Left;
    if (equalsIgnoringCase(name, property::Top))
        return &design::Extent::Top;
    if (equalsIgnoringCase(name, property::Width))
        return &design::Extent::Width;
    if (equalsIgnoringCase(name, property::Height))
        return &design::Extent::Height;
    return nullptr;
}

std::optional<HeadingProperty> headingProperty(std::wstring_view name) noexcept
{
    if (equalsIgnoringCase(name, property::FontSize))
        return HeadingProperty::FontSize;
    if (equalsIgnoringCase(name, property::FontClass))
        return HeadingProperty::FontClass;
    if (equalsIgnoringCase(name, property::Alignment))
        return HeadingProperty::Alignment;
    return std::nullopt;
}

double fontSizeOf(const Variant& value)
{
    const double points = value.toDouble();
    // Negated so that NaN, for which each comparison is false, is refused together with 0 and
    // negative sizes.
    if (!(points > 0))
        throw Failure::runtime(errors::InvalidProcedureCall);
    return points;
}

std::int16_t alignmentOf(const Variant& value)
{
    const std::int16_t alignment = value.toInt16();
    if (alignment < 0 || alignment > 5)
        throw Failure::runtime(errors::InvalidProcedureCall);
    return alignment;
}

} // namespace quorant::childprops
