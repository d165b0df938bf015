#pragma once

#include "host/variant.h"

#include <string>
#include <string_view>

namespace quorant {

// A child control on the control's surface, reached by property name as
// through its automation interface. The extent properties "Height", "Left",
// "Top" and "Width" (32-bit floats, twips) are the container's; others are
// the child's own ("Font.Size", "FontClass", "Alignment"). A property the
// child lacks throws Failure 438.
// The maker's header has no interface beyond ChildControl; its class name.
inline constexpr std::wstring_view HeaderClassName = L"Header";

class ChildControl {
public:
    virtual ~ChildControl() = default;

    virtual std::wstring className() const = 0;
    virtual Variant getProperty(std::wstring_view name) = 0;
    virtual void putProperty(std::wstring_view name, const Variant& value) = 0;
};

namespace property {
inline constexpr std::wstring_view Height = L"Height";
inline constexpr std::wstring_view Left = L"Left";
inline constexpr std::wstring_view Top = L"Top";
inline constexpr std::wstring_view Width = L"Width";
inline constexpr std::wstring_view FontSize = L"Font.Size";
inline constexpr std::wstring_view FontClass = L"FontClass";
inline constexpr std::wstring_view Alignment = L"Alignment";
} // namespace property

} // namespace quorant
