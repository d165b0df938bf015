#pragma once

#include "host/child_control.h"

#include <string>

namespace quorant {

// The heading under the header: a language-indexed text control that shows
// the text of its design-time key until HeadingText is first written.
class Heading : public ChildControl {
public:
    static constexpr std::wstring_view ClassName = L"VWSIndex";
    static constexpr std::wstring_view TextKey = L"@Quorant.0";

    // From now on the heading shows this text.
    virtual void setHeadingText(const std::wstring& text) = 0;
};

} // namespace quorant
