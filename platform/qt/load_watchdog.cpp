/*
 * Bounds the time a page may take to load. Each start of a load arms one timer, and the load's end
 * or the renderer's stops it. If it runs out, the load is reported and stopped, and the page is
 * then asked for its address to decide whether an error page is needed.
 */
#include "platform/qt/load_watchdog.h"

#include "platform/qt/web_engine_browser.h"

#include <QPointer>
#include <QWebEngineScript>

namespace quorant {

namespace {

// The status code of the platform's browser for a load that timed out.
constexpr std::int32_t LoadTimedOut = -2147012894;

} // namespace

LoadWatchdog::LoadWatchdog(WebEngineBrowser& browser, const RecoverySettings& settings, BrowserReport report)
    : QObject(&browser), browser_(browser), timeout_(settings.loadTimeout), report_(std::move(report))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &LoadWatchdog::expire);
    // Starting a running timer restarts it, so a new load gets the full time.
    connect(&browser_, &QWebEngineView::loadStarted, this, [this] { timer_.start(timeout_); });
    connect(&browser_, &QWebEngineView::loadFinished, &timer_, &QTimer::stop);
    connect(browser_.page(), &QWebEnginePage::renderProcessTerminated, &timer_, &QTimer::stop);
}

void LoadWatchdog::expire()
{
    // Taken before the load is stopped, as the report and the later comparison both need the
    // address asked for.
    const QUrl asked = browser_.page()->requestedUrl();
    const QString seconds = QString::number(double(timeout_.count()) / 1000.0);
    report_(LoadTimedOut,
            QStringLiteral("%1 has not loaded within %2 s; the load is stopped").arg(asked.toDisplayString(), seconds),
            QStringLiteral("WebBrowser_LoadTimeout"));
    emit timedOut(asked);
    browser_.stopLoading();
    // Which document the page holds now tells whether the asked one came.
    QPointer<LoadWatchdog> self(this);
    // The answer comes asynchronously, when the watchdog may be gone; hence the guarded pointer.
    browser_.page()->runJavaScript(
        QStringLiteral("location.href"), QWebEngineScript::ApplicationWorld,
        [self, asked, seconds](const QVariant& shown) {
            // Fragments do not count, as they name a place within the same document.
            if (!self || QUrl(shown.toString()).adjusted(QUrl::RemoveFragment) == asked.adjusted(QUrl::RemoveFragment))
                return;
            self->browser_.showErrorPage(
                QStringLiteral("Page not loaded"),
                QStringLiteral("%1 did not answer within %2 s.").arg(asked.toDisplayString(), seconds));
        });
}

} // namespace quorant
