#pragma once

#include <array>
#include <string>

namespace quorant {

struct FooterButton {
    std::wstring Picture; // as read from the INI file, blanks kept
    bool Active = false;
};

// Buttons 1 to 10 at indices 0 to 9.
using FooterButtonTable = std::array<FooterButton, 10>;

} // namespace quorant
