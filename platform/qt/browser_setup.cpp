#include "platform/qt/browser_setup.h"

#include "platform/qt/catalogue_page.h"
#include "platform/qt/scrollbar_style.h"
#include "platform/qt/touch_scroll.h"
#include "platform/qt/web_engine_browser.h"

#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace quorant::qt {

void setUpBrowser(WebEngineBrowser& view, const BrowserSettings& settings, const QMap<QChar, QString>& drives)
{
    CataloguePage& page = *view.cataloguePage();
    const NavigationPolicy policy(settings, drives.values());
    view.setDrives(drives);
    page.setPolicy(policy);

    QWebEngineSettings& engine = *page.settings();
    // The engine's PDF viewer runs as a plugin.
    engine.setAttribute(QWebEngineSettings::PluginsEnabled, true);
    engine.setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
    engine.setAttribute(QWebEngineSettings::ErrorPageEnabled, true);
    // Every foreign scheme is put to the page's navigation check, which
    // refuses it; none goes past it to the desktop.
    if (policy.isRestricted())
        engine.setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);

    view.setContextMenuPolicy(settings.contextMenu() ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    if (settings.wideScrollbars())
        page.scripts().insert(wideScrollbarScript());
    new TouchScroll(view, settings.wideScrollbars() ? WideScrollbarWidth : EngineScrollbarWidth);
    view.setDefaultZoom(settings.zoomFactor());
}

} // namespace quorant::qt
