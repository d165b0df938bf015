#pragma once

#include "platform/posix/drive_map.h"
#include "platform/qt/browser/panel_page_loader.h"

#include <QSet>
#include <QWebEngineView>

#include <functional>

class QWebEngineLoadingInfo;

namespace quorant::qt {

class CataloguePage;
class NavigationPolicy;
class PageRequestGuard;
class PageZoom;
class PanelNotice;
class RunawayStop;
class ViewNotice;

// The catalogue browser: a QWebEngineView that tells whether it is loading
// and raises downloadComplete after each finished load, whether or not the
// page could be shown. Where the engine would show a page of its own (a
// failed load, a file it would save) it shows a panel page instead; what the page
// may not do, it says in a notice.
class WebEngineBrowser : public QWebEngineView {
    Q_OBJECT

public:
    explicit WebEngineBrowser(QWidget* parent = nullptr);

    CataloguePage* cataloguePage() const noexcept { return page_; }
    PageRequestGuard* requestGuard() const noexcept { return requestGuard_; }
    // What the page may show and ask for, and the drives whose files the
    // panel's pages and notices name by the control's path.
    void setPolicy(const NavigationPolicy& policy, const posix::DriveMap& drives);
    ViewNotice* viewNotice() const noexcept { return viewNotice_; }

    // Loads the address when the navigation policy allows it, else shows
    // the panel page that says so; busy from this call until the load ends.
    void open(const QUrl& url);
    // Loads the address as a followed link: when the policy refuses it,
    // the page shown stays and the notice says so.
    void follow(const QUrl& url);
    // Shows the panel page about subject (an address or a file name) in
    // place of the address asked for.
    void showPanelPage(PanelPage page, const QString& subject, const QUrl& asked);
    // The address the view stands for: the page's URL, or on a panel page
    // the address it was shown in place of (empty when it has none).
    QUrl address() const;
    bool isPanelPageShown() const;
    // Ends the load; no longer busy from this call on. With nothing shown
    // yet, a panel page says that the load was stopped.
    void stopLoading();
    // Loads the page again; on the page of a stopped load, the address
    // that was stopped.
    void refresh();
    // The page before; from the page that stands for a stopped runaway
    // page, the one before that, where the runaway page was reached from.
    void goBack();
    void goForward();

    // Lays a notice of the panel over the page (see PanelNotice), which
    // is then what the browser shows; a load that ends well removes it.
    void showNotice(const QString& title, const QString& message, std::function<void()> onRetry = {});
    const PanelNotice& notice() const noexcept { return *notice_; }
    bool isNoticeShown() const;
    // The browser itself is ending the renderer of a runaway page: its end
    // is no fault to recover from, the runaway panel page follows.
    bool isEndingRunaway() const noexcept;

    void setDefaultZoom(double factor);
    // Back to the default zoom (Ctrl+0), in the screen's pixels.
    void resetZoom();

    bool isBusy() const noexcept { return load_ != LoadState::Idle; }
    // The notice's title while one is shown; else the page's title, for a
    // page without one the name of its file, or its address when that has
    // no file name.
    QString locationName() const;

signals:
    void downloadComplete();
    // The operator asks for the control to be built anew (Retry on the
    // notice that no start page was found).
    void restartRequested();
    // The panel's notice is shown in place of a page.
    void noticeShown(const QString& title);
    // An address this view refused, once for each page shown (a reload
    // shows the same page).
    void addressRefused(const QUrl& url);
    // A request of the page (an image, a script's XMLHttpRequest or
    // WebSocket, ...) that the policy refused, once for each page shown.
    void requestRefused(const QUrl& url);
    // The operator went back or forward, or loaded the page again; the
    // engine has been told (the history's current entry is the one asked
    // for, even while it loads).
    void operatorNavigated();

private:
    // Where the browser is with a load; busy in every state but Idle.
    enum class LoadState {
        Idle,
        Asked,              // the engine has yet to start it
        Loading,            // started, not ended
        ReplacingErrorPage, // failed; the panel page goes in for the engine's
    };

    void loadPanelPage(PanelPage page, const QString& subject, const QUrl& asked, PanelPageLoader::StandIn standIn);
    void refuse(const QUrl& url);
    void refuseRequest(const QUrl& url);
    void loadEnded(const QWebEngineLoadingInfo& info);
    void setLoad(LoadState state);
    void finishLoad();
    void stopRunaway();
    void newPage();
    void renewScripts();

    CataloguePage* page_;
    PageRequestGuard* requestGuard_;
    ViewNotice* viewNotice_;
    PanelNotice* notice_;
    PanelPageLoader* panelPages_;
    RunawayStop* runaway_;
    PageZoom* zoom_;
    LoadState load_ = LoadState::Idle;
    QUrl requestedUrl_;
    QSet<QUrl> refusedOnPage_;
    QSet<QUrl> requestsRefusedOnPage_;
    posix::DriveMap drives_;
};

} // namespace quorant::qt
