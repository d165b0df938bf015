#include "platform/qt/browser_care.h"

#include "platform/qt/file_request_guard.h"
#include "platform/qt/load_watchdog.h"
#include "platform/qt/page_request_guard.h"
#include "platform/qt/render_recovery.h"
#include "platform/qt/web_engine_browser.h"

namespace quorant::qt {

void takeCareOf(WebEngineBrowser& browser, const RecoverySettings& settings, const BrowserReport& report)
{
    new RenderRecovery(browser, settings, report);
    new LoadWatchdog(browser, settings, report);
    browser.requestGuard()->setFileGuard(new FileRequestGuard(settings, report, &browser));
}

} // namespace quorant::qt
