#include "platform/qt/browser/browser_setup.h"

#include "platform/qt/browser/catalogue_page.h"
#include "platform/qt/browser/load_progress_bar.h"
#include "platform/qt/browser/page_storage.h"
#include "platform/qt/browser/prompt_frames.h"
#include "platform/qt/browser/scrollbar_style.h"
#include "platform/qt/browser/touch_scroll.h"
#include "platform/qt/browser/web_engine_browser.h"

#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace quorant::qt {

void setUpBrowser(WebEngineBrowser& view, const BrowserSettings& settings, const posix::DriveMap& drives)
{
    CataloguePage& page = *view.cataloguePage();
    const NavigationPolicy policy(settings, drives);
    view.setPolicy(policy, drives);

    QWebEngineSettings& engine = *page.settings();
    // The engine's PDF viewer runs as a plugin.
    engine.setAttribute(QWebEngineSettings::PluginsEnabled, true);
    engine.setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    engine.setAttribute(QWebEngineSettings::ErrorPageEnabled, true);
    // Every foreign scheme is put to the page's navigation check, which
    // refuses it; none goes past it to the desktop.
    if (policy.isRestricted()) {
        engine.setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
        // The request guard holds every request to the policy; the engine
        // refuses a local page's remote requests itself unless some host
        // is allowed. A local page may still read its own drive's files
        // (frames that script each other, data a page loads), which the
        // guard keeps inside the drives.
        engine.setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, !settings.allowedHosts().isEmpty());
        engine.setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        // WebRTC's peer connections go past every request check; no
        // catalogue needs the host's addresses.
        engine.setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    }

    page.scripts().insert(unboundedStorageOffScript());
    view.setContextMenuPolicy(settings.contextMenu() ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    if (settings.wideScrollbars())
        page.scripts().insert(wideScrollbarScript());
    new LoadProgressBar(view);
    new PromptFrames(view);
    new TouchScroll(view, settings.wideScrollbars() ? WideScrollbarWidth : EngineScrollbarWidth);
    view.setDefaultZoom(settings.zoomFactor());
}

} // namespace quorant::qt
