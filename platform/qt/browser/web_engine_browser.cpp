#include "platform/qt/browser/web_engine_browser.h"

#include "platform/qt/browser/address_url.h"
#include "platform/qt/browser/catalogue_page.h"
#include "platform/qt/browser/page_request_guard.h"
#include "platform/qt/browser/page_zoom.h"
#include "platform/qt/browser/panel_notice.h"
#include "platform/qt/browser/panel_page_loader.h"
#include "platform/qt/browser/runaway_stop.h"
#include "platform/qt/browser/saving_refusal.h"
#include "platform/qt/browser/view_notice.h"

#include <QFileInfo>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScriptCollection>

namespace quorant::qt {

WebEngineBrowser::WebEngineBrowser(QWidget* parent)
    : QWebEngineView(parent), page_(new CataloguePage(this)), requestGuard_(new PageRequestGuard(this)),
      viewNotice_(new ViewNotice(this)), notice_(new PanelNotice(this)), panelPages_(new PanelPageLoader(page_)),
      runaway_(new RunawayStop(page_)), zoom_(new PageZoom(this))
{
    setPage(page_);
    page_->setUrlRequestInterceptor(requestGuard_);
    connect(requestGuard_, &PageRequestGuard::requestRefused, this, &WebEngineBrowser::refuseRequest);
    connect(this, &QWebEngineView::loadStarted, this, [this] { setLoad(LoadState::Loading); });
    // Another page is shown; a refused navigation shows none, and a reload
    // shows the same page again.
    connect(this, &QWebEngineView::urlChanged, this, &WebEngineBrowser::newPage);
    connect(page_, &QWebEnginePage::loadingChanged, this, &WebEngineBrowser::loadEnded);
    connect(page_, &QWebEnginePage::loadFinished, this, &WebEngineBrowser::renewScripts);
    connect(page_, &CataloguePage::addressRefused, this, &WebEngineBrowser::refuse);
    connect(page_, &CataloguePage::sameViewRequested, this, &WebEngineBrowser::open);
    connect(page_, &CataloguePage::dialogNotice, viewNotice_, &ViewNotice::present);
    // After the dialog's answer has gone back to the page.
    connect(page_, &CataloguePage::runaway, this, &WebEngineBrowser::stopRunaway, Qt::QueuedConnection);
    connect(runaway_, &RunawayStop::ended, this, [this](const QString& subject, const QUrl& address) {
        loadPanelPage(PanelPage::Runaway, subject, address, PanelPageLoader::StandIn::Runaway);
    });
    connect(page_, &QWebEnginePage::printRequested, this, [this] {
        viewNotice_->present(QStringLiteral("Not available"),
                             QStringLiteral("Printing is not available on this panel."));
    });
    connect(new SavingRefusal(page_), &SavingRefusal::refused, this, [this](const QString& name, const QUrl& url) {
        showPanelPage(PanelPage::DocumentNotShown, name.isEmpty() ? addressForUrl(url, drives_) : name, url);
    });
    connect(panelPages_, &PanelPageLoader::replaced, this, &WebEngineBrowser::finishLoad);
    // A title may come after the load has ended (a page going back while
    // another loads); the heading follows it all the same.
    connect(this, &QWebEngineView::titleChanged, this, [this] {
        if (!isBusy())
            emit downloadComplete();
    });
    // The page's contents made now, and with them its renderer launched,
    // while the rest of the panel is built and shown; the first load then
    // finds it started (a stop of a page that has loaded nothing does
    // nothing else).
    page_->triggerAction(QWebEnginePage::Stop);
}

void WebEngineBrowser::showNotice(const QString& title, const QString& message, std::function<void()> onRetry)
{
    notice_->present(title, message, std::move(onRetry));
    emit downloadComplete();
    emit noticeShown(title);
}

bool WebEngineBrowser::isNoticeShown() const { return notice_->isVisibleTo(this); }

void WebEngineBrowser::open(const QUrl& url)
{
    if (!page_->policy().allows(url)) {
        refuse(url);
        showPanelPage(PanelPage::NotAllowed, addressForUrl(url, drives_), url);
        return;
    }
    // The engine starts the load a moment later; until then the browser is
    // busy all the same.
    setLoad(LoadState::Asked);
    requestedUrl_ = url;
    load(url);
}

void WebEngineBrowser::follow(const QUrl& url)
{
    if (!page_->policy().allows(url)) {
        refuse(url);
        return;
    }
    open(url);
}

void WebEngineBrowser::showPanelPage(PanelPage page, const QString& subject, const QUrl& asked)
{
    loadPanelPage(page, subject, asked, PanelPageLoader::StandIn::None);
}

void WebEngineBrowser::loadPanelPage(PanelPage page, const QString& subject, const QUrl& asked,
                                     PanelPageLoader::StandIn standIn)
{
    setLoad(LoadState::Asked);
    panelPages_->load(page, subject, asked, standIn);
}

bool WebEngineBrowser::isPanelPageShown() const { return PanelPageLoader::isPanelPage(url()); }

QUrl WebEngineBrowser::address() const { return PanelPageLoader::addressOf(url()); }

void WebEngineBrowser::stopLoading()
{
    // Nothing of the load shown yet: the view has no page, or still the
    // one before it, which was never this load's.
    const bool nothingShown = load_ != LoadState::Idle && url().isEmpty();
    stop();
    setLoad(LoadState::Idle);
    if (nothingShown && !requestedUrl_.isEmpty())
        loadPanelPage(PanelPage::Stopped, addressForUrl(requestedUrl_, drives_), requestedUrl_,
                      PanelPageLoader::StandIn::Stopped);
}

void WebEngineBrowser::refresh()
{
    if (const QUrl stopped = panelPages_->stoppedAddressAt(url()); !stopped.isEmpty())
        open(stopped);
    else
        reload();
    emit operatorNavigated();
}

void WebEngineBrowser::goBack()
{
    QWebEngineHistory& pages = *history();
    if (panelPages_->isRunawayPage(url()) && pages.currentItemIndex() >= 2)
        pages.goToItem(pages.itemAt(pages.currentItemIndex() - 2));
    else
        back();
    emit operatorNavigated();
}

void WebEngineBrowser::goForward()
{
    forward();
    emit operatorNavigated();
}

void WebEngineBrowser::setPolicy(const NavigationPolicy& policy, const posix::DriveMap& drives)
{
    page_->setPolicy(policy);
    requestGuard_->setPolicy(policy);
    drives_ = drives;
}

bool WebEngineBrowser::isEndingRunaway() const noexcept { return runaway_->isEnding(); }

void WebEngineBrowser::setDefaultZoom(double factor) { zoom_->setDefault(factor); }

void WebEngineBrowser::resetZoom() { zoom_->reset(); }

QString WebEngineBrowser::locationName() const
{
    if (isNoticeShown())
        return notice_->title();
    const QUrl address = url();
    if (address.isEmpty())
        return {};
    const QString pageTitle = title();
    // Without a title of its own the engine names the page by its address.
    if (!pageTitle.isEmpty() && pageTitle != address.toString() && pageTitle != address.toDisplayString())
        return pageTitle;
    const QString fileName = address.fileName();
    return fileName.isEmpty() ? address.toDisplayString() : fileName;
}

void WebEngineBrowser::refuse(const QUrl& url)
{
    // The address on a line of its own, where a path breaks at its folders.
    viewNotice_->present(QStringLiteral("Not available on this panel"),
                         QStringLiteral("This panel does not open\n%1").arg(addressForUrl(url, drives_)));
    if (!refusedOnPage_.contains(url)) {
        refusedOnPage_.insert(url);
        emit addressRefused(url);
    }
}

void WebEngineBrowser::refuseRequest(const QUrl& url)
{
    // The page asked on its own, not the operator: told in the log only.
    if (!requestsRefusedOnPage_.contains(url)) {
        requestsRefusedOnPage_.insert(url);
        emit requestRefused(url);
    }
}

void WebEngineBrowser::newPage()
{
    refusedOnPage_.clear();
    requestsRefusedOnPage_.clear();
    viewNotice_->clear();
    page_->newPage();
}

void WebEngineBrowser::renewScripts()
{
    // The engine loses the page's scripts on the way: when a page of
    // another origin takes the renderer's main frame (any panel page, and
    // the page after one), the frame it leaves takes them along as it
    // goes, and a renderer replaced after its end may not get them. The
    // wide scrollbars were gone for the rest of the session. So once a
    // page has loaded they are given again, as new scripts, and run in it
    // (each of them does nothing where it has already run).
    QWebEngineScriptCollection& scripts = page_->scripts();
    const QList<QWebEngineScript> all = scripts.toList();
    scripts.clear();
    for (const QWebEngineScript& script : all) {
        QWebEngineScript renewed;
        renewed.setName(script.name());
        renewed.setSourceCode(script.sourceCode());
        renewed.setInjectionPoint(script.injectionPoint());
        renewed.setWorldId(script.worldId());
        renewed.setRunsOnSubFrames(script.runsOnSubFrames());
        scripts.insert(renewed);
        page_->runJavaScript(script.sourceCode(), script.worldId());
    }
}

void WebEngineBrowser::loadEnded(const QWebEngineLoadingInfo& info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
        return;
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
        const bool missing = info.url().isLocalFile() && !QFileInfo::exists(info.url().toLocalFile());
        setLoad(LoadState::ReplacingErrorPage);
        panelPages_->replaceErrorPage(missing ? PanelPage::NotFound : PanelPage::LoadFailed,
                                      addressForUrl(info.url(), drives_));
        return;
    }
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
        panelPages_->loaded(url());
        notice_->dismiss();
    }
    // An earlier load's error page is gone with it: a failed load whose
    // renderer ended (the recovery's) never hears back about it.
    finishLoad();
}

void WebEngineBrowser::setLoad(LoadState state)
{
    // Another load has begun, or this one was stopped or has ended: a
    // replacement of its error page still under way is not finished.
    if (load_ == LoadState::ReplacingErrorPage)
        panelPages_->abandonReplacement();
    load_ = state;
}

void WebEngineBrowser::finishLoad()
{
    setLoad(LoadState::Idle);
    emit downloadComplete();
}

void WebEngineBrowser::stopRunaway()
{
    const QUrl shown = address();
    runaway_->stop(shown, addressForUrl(shown, drives_));
}

} // namespace quorant::qt
