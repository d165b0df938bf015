#pragma once

namespace quorant::qt {

// The panel's touch-sized button, as a style sheet in the screen's pixels
// (see ScreenPixels::style): the OK of the notices in the view and of the
// message box.
inline constexpr char PanelButtonStyle[] =
    "QPushButton{font-size:22px;font-weight:bold;color:#1d3b5c;background:#e4e9ef;"
    "border:2px solid #c8d1db;border-radius:8px;min-width:120px;min-height:56px}"
    "QPushButton:pressed{background:#aab8c6}";

} // namespace quorant::qt
