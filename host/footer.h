#pragma once

#include "host/child_control.h"

#include <cstdint>
#include <string>

namespace quorant {

// The maker's footer: a row of numbered buttons, 1 to 10 configurable and
// 11 the exit button. It raises ButtonPressed with the button's number,
// which its host delivers to Quorant::Fusszeile_ButtonPressed.
class Footer : public ChildControl {
public:
    static constexpr std::wstring_view ClassName = L"Fu\u00dfzeile";
    // The buttons that steer the browser, and the exit button, which is the
    // panel's to act on.
    static constexpr std::uint8_t BackButton = 5;
    static constexpr std::uint8_t ForwardButton = 6;
    static constexpr std::uint8_t StopButton = 7;
    static constexpr std::uint8_t RefreshButton = 8;
    static constexpr std::uint8_t ExitButton = 11;
    // The buttons are numbered from 1; the exit button is the last.
    static constexpr std::uint8_t ButtonCount = ExitButton;

    virtual void putButtonTextIndex(std::uint8_t button, std::int16_t textIndex) = 0;
    // The picture's file name, relative and unchanged.
    virtual void putButtonPicture(std::uint8_t button, const std::wstring& picture) = 0;
    // The control only ever switches buttons on.
    virtual void putButtonActive(std::uint8_t button, bool active) = 0;
};

} // namespace quorant
