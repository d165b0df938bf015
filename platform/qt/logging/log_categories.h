#pragma once

#include <QLoggingCategory>

// The component's messages, by what they are about, so that a panel can
// filter them with QT_LOGGING_RULES ("quorant.browser.warning=false").
namespace quorant::qt {

// The widget, its settings, its texts and the control's own reports.
Q_DECLARE_LOGGING_CATEGORY(lcControl)
// The browser's reports: refused addresses, failed commands.
Q_DECLARE_LOGGING_CATEGORY(lcBrowser)
// The browser's care: renderer recovery, hang watchdog, load time-out,
// file probe.
Q_DECLARE_LOGGING_CATEGORY(lcRecovery)
// The header's and the footer's pictures.
Q_DECLARE_LOGGING_CATEGORY(lcPictures)
// The INI reader's message boxes that answered themselves.
Q_DECLARE_LOGGING_CATEGORY(lcMessageBox)

} // namespace quorant::qt
