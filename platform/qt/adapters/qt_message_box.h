#pragma once

#include "platform/message_box.h"

#include <optional>

namespace quorant::qt {

// A QMessageBox with OK only and no icon, modal to the panel's window that
// holds the control and kept above it (a panel may run without a window
// manager); waits until it is closed. No one answers a box offscreen or
// in an unattended run: there it is answered by itself, with a line on
// standard error.
class QtMessageBox final : public MessageBox {
public:
    // unattended: whether to answer by itself; nullopt: when offscreen.
    explicit QtMessageBox(std::optional<bool> unattended) : unattended_(unattended) {}

    void show(const std::wstring& text, const std::wstring& title) override;

private:
    std::optional<bool> unattended_;
};

} // namespace quorant::qt
