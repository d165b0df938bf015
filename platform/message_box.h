#pragma once

#include <string>

namespace quorant {

// An application-modal message box with an OK button only and no icon;
// returns once it is closed.
class MessageBox {
public:
    virtual ~MessageBox() = default;

    virtual void show(const std::wstring& text, const std::wstring& title) = 0;
};

} // namespace quorant
