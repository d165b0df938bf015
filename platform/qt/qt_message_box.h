#pragma once

#include "platform/message_box.h"

namespace quorant::qt {

// A QMessageBox with OK only and no icon, application-modal; waits until
// it is closed.
class QtMessageBox final : public MessageBox {
public:
    void show(const std::wstring& text, const std::wstring& title) override;
};

} // namespace quorant::qt
