#pragma once

#include "host/design.h"
#include "host/variant.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorant::childprops {

// The children's properties by name, as every host of the control knows
// them (the panel's widgets, the simulator's fakes, the check's probes),
// and the rules on their values. A name matches as automation matches it:
// letter case does not count.

// The extent that the container's property Left, Top, Width or Height
// stands for; nullptr for any other name.
float design::Extent::*extentMember(std::wstring_view name) noexcept;

// The heading's own properties.
enum class HeadingProperty { FontSize, FontClass, Alignment };
std::optional<HeadingProperty> headingProperty(std::wstring_view name) noexcept;

// A font size in points; error 5 for one that is not above 0.
double fontSizeOf(const Variant& value);
// An alignment, 0 to 5; error 5 for any other.
std::int16_t alignmentOf(const Variant& value);

} // namespace quorant::childprops
