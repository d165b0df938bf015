/*
 * Creates the browser's recovery, load and file guards, giving all three the same report callback.
 */
#include "platform/qt/recovery/browser_care.h"

#include "platform/qt/browser/file_request_guard.h"
#include "platform/qt/browser/page_request_guard.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/recovery/load_watchdog.h"
#include "platform/qt/recovery/render_recovery.h"

namespace quorant::qt {

void takeCareOf(WebEngineBrowser& browser, const RecoverySettings& settings, const BrowserReport& report)
{
    new RenderRecovery(browser, settings, report);
    new LoadWatchdog(browser, settings, report);
    // The browser is passed as parent and so deletes the guard, while the request guard is told to
    // use it.
    browser.requestGuard()->setFileGuard(new FileRequestGuard(settings.fileProbeDeadline(), report, &browser));
}

} // namespace quorant::qt
