/*
 * Puts a time limit on each page load. A load's start notes its address and starts the timer; its
 * end, or the renderer's, stops it. If the timer runs out, expire() reports the load, stops it and
 * decides whether an error page is needed.
 */
#include "platform/qt/recovery/load_watchdog.h"

#include "host/failure.h"
#include "platform/qt/browser/web_engine_browser.h"

#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>

namespace quorant::qt {

LoadWatchdog::LoadWatchdog(WebEngineBrowser& browser, const RecoverySettings& settings, BrowserReport report)
    : QObject(&browser), browser_(browser), timeout_(settings.loadTimeout()), report_(std::move(report))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &LoadWatchdog::expire);
    connect(browser_.page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& load) {
        if (load.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
            loading_ = load.url();
            timer_.start(timeout_);
        } else {
            timer_.stop();
        }
    });
    connect(browser_.page(), &QWebEnginePage::renderProcessTerminated, &timer_, &QTimer::stop);
}

void LoadWatchdog::expire()
{
    // Copied first, since a load signalled during the calls below would overwrite loading_.
    const QUrl asked = loading_;
    const QString seconds = QString::number(double(timeout_.count()) / 1000.0);
    report_(errors::LoadTimedOut,
            QStringLiteral("%1 has not loaded within %2 s; the load is stopped").arg(asked.toDisplayString(), seconds),
            QStringLiteral("WebBrowser_LoadTimeout"));
    browser_.stopLoading();
    // The history's current entry tells whether the asked page came at
    // all: a navigation that never committed leaves the earlier one.
    const QUrl shown = browser_.history()->currentItem().url();
    // Fragments are dropped, so list.html#a and list.html#b count as one page: if it has arrived,
    // even partly, it stays on view.
    if (shown.adjusted(QUrl::RemoveFragment) != asked.adjusted(QUrl::RemoveFragment))
        browser_.showPanelPage(PanelPage::TimedOut, asked.toDisplayString(), asked);
}

} // namespace quorant::qt
