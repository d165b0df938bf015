#pragma once

#include "platform/qt/browser/browser_report.h"

#include <quorant/quorant_settings.h>

namespace quorant::qt {

class WebEngineBrowser;

// Puts the catalogue browser in the care of the mechanisms that keep a
// panel's view alive day and night: renderer recovery and the hang
// watchdog, load timeouts, and the guard against file reads that never
// end. They are the browser's children and end with it.
void takeCareOf(WebEngineBrowser& browser, const RecoverySettings& settings, const BrowserReport& report);

} // namespace quorant::qt
