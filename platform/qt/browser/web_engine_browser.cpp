#include "platform/qt/browser/web_engine_browser.h"

#include "platform/posix/process_usage.h"
#include "platform/qt/browser/address_url.h"
#include "platform/qt/browser/catalogue_page.h"
#include "platform/qt/browser/page_request_guard.h"
#include "platform/qt/browser/panel_notice.h"
#include "platform/qt/browser/view_notice.h"
#include "platform/qt/widgets/screen_pixels.h"

#include <QFileInfo>
#include <QShortcut>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>

namespace quorant::qt {

namespace {

// How long a failed load's error page may take to come before the panel
// page goes in without it, in steps of RetryMilliseconds.
constexpr int ReplaceAttempts = 40;
constexpr int RetryMilliseconds = 50;
// How long the engine may take to notice that a runaway page's renderer
// has ended.
constexpr int RunawayEndMilliseconds = 2000;

} // namespace

WebEngineBrowser::WebEngineBrowser(QWidget* parent)
    : QWebEngineView(parent), page_(new CataloguePage(this)), requestGuard_(new PageRequestGuard(this)),
      viewNotice_(new ViewNotice(this)), notice_(new PanelNotice(this))
{
    setPage(page_);
    page_->setUrlRequestInterceptor(requestGuard_);
    connect(requestGuard_, &PageRequestGuard::requestRefused, this, &WebEngineBrowser::refuseRequest);
    connect(this, &QWebEngineView::loadStarted, this, [this] { load_ = LoadState::Loading; });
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
    connect(page_, &QWebEnginePage::printRequested, this, [this] {
        viewNotice_->present(QStringLiteral("Not available"),
                             QStringLiteral("Printing is not available on this panel."));
    });
    connect(page_->profile(), &QWebEngineProfile::downloadRequested, this, &WebEngineBrowser::refuseSaving);
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, &WebEngineBrowser::showRunawayPage,
            Qt::QueuedConnection);
    auto* resetZoomKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this);
    resetZoomKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(resetZoomKey, &QShortcut::activated, this, &WebEngineBrowser::resetZoom);
    // A title may come after the load has ended (a page going back while
    // another loads); the heading follows it all the same.
    connect(this, &QWebEngineView::titleChanged, this, [this] {
        if (!isBusy())
            emit downloadComplete();
    });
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
    load_ = LoadState::Asked;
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
    load_ = LoadState::Asked;
    // The page's own URL carries the address it stands for, so that the
    // history's entries keep theirs too.
    QUrl shown(QStringLiteral("data:text/html;charset=UTF-8;base64,") +
               QString::fromLatin1(panelPageHtml(page, subject).toUtf8().toBase64()));
    shown.setFragment(asked.toString(QUrl::FullyEncoded), QUrl::DecodedMode);
    load(shown);
}

bool WebEngineBrowser::isPanelPageShown() const { return url().scheme() == QLatin1String("data"); }

QUrl WebEngineBrowser::address() const
{
    const QUrl shown = url();
    if (shown.scheme() != QLatin1String("data"))
        return shown;
    return QUrl(shown.fragment(QUrl::FullyDecoded), QUrl::StrictMode);
}

void WebEngineBrowser::stopLoading()
{
    // Nothing of the load shown yet: the view has no page, or still the
    // one before it, which was never this load's.
    const bool nothingShown = load_ != LoadState::Idle && url().isEmpty();
    stop();
    load_ = LoadState::Idle;
    if (nothingShown && !requestedUrl_.isEmpty()) {
        stoppedAddress_ = requestedUrl_;
        awaited_ = AwaitedPanelPage::Stopped;
        showPanelPage(PanelPage::Stopped, addressForUrl(requestedUrl_, drives_), requestedUrl_);
    }
}

void WebEngineBrowser::refresh()
{
    if (!stoppedAddress_.isEmpty() && url() == stoppedPageUrl_)
        open(stoppedAddress_);
    else
        reload();
    emit operatorNavigated();
}

void WebEngineBrowser::goBack()
{
    QWebEngineHistory& pages = *history();
    if (!runawayPageUrl_.isEmpty() && url() == runawayPageUrl_ && pages.currentItemIndex() >= 2)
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

void WebEngineBrowser::setDefaultZoom(double factor)
{
    defaultZoom_ = factor;
    resetZoom();
}

// The page in the screen's pixels, as the rest of the control: a CSS pixel
// is a screen pixel at the zoom of 1.
void WebEngineBrowser::resetZoom() { setZoomFactor(defaultZoom_ / ScreenPixels(*this).ratio()); }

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
        load_ = LoadState::ReplacingErrorPage;
        replaceErrorPage(missing ? PanelPage::NotFound : PanelPage::LoadFailed, addressForUrl(info.url(), drives_),
                         ReplaceAttempts);
        return;
    }
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
        if (awaited_ == AwaitedPanelPage::Stopped)
            stoppedPageUrl_ = url();
        else if (awaited_ == AwaitedPanelPage::Runaway)
            runawayPageUrl_ = url();
        awaited_ = AwaitedPanelPage::None;
        notice_->dismiss();
    }
    // An earlier load's error page is gone with it: a failed load whose
    // renderer ended (the recovery's) never hears back about it.
    finishLoad();
}

void WebEngineBrowser::replaceErrorPage(PanelPage page, const QString& subject, int attemptsLeft)
{
    // The engine's error page is in place when the failure is told, but
    // give it a moment should it not be.
    const QString script =
        QStringLiteral("location.protocol === 'chrome-error:' ? %1 : null").arg(panelPageScript(page, subject));
    page_->runJavaScript(script, [this, page, subject, attemptsLeft](const QVariant& title) {
        // Another load has begun meanwhile, or this one was stopped.
        if (load_ != LoadState::ReplacingErrorPage)
            return;
        if (title.isNull() && attemptsLeft > 0) {
            QTimer::singleShot(RetryMilliseconds, this, [this, page, subject, attemptsLeft] {
                replaceErrorPage(page, subject, attemptsLeft - 1);
            });
            return;
        }
        finishLoad();
    });
}

void WebEngineBrowser::finishLoad()
{
    load_ = LoadState::Idle;
    emit downloadComplete();
}

void WebEngineBrowser::stopRunaway()
{
    // The loop holds the page's renderer: it would take no other page, nor
    // this one's next dialog answer in time. It is ended, and the panel
    // page comes once the engine knows it has, in a renderer of its own.
    runawayAddress_ = address();
    runawaySubject_ = addressForUrl(runawayAddress_, drives_);
    const qint64 renderer = page_->renderProcessPid();
    if (renderer <= 0) {
        showRunawayPage();
        return;
    }
    posix::killProcess(renderer);
    QTimer::singleShot(RunawayEndMilliseconds, this, &WebEngineBrowser::showRunawayPage);
}

void WebEngineBrowser::showRunawayPage()
{
    if (runawaySubject_.isNull())
        return;
    awaited_ = AwaitedPanelPage::Runaway;
    showPanelPage(PanelPage::Runaway, runawaySubject_, runawayAddress_);
    runawaySubject_ = QString();
}

// A file the engine would save rather than show ("download" is the word
// of a load that ended, the control's DownloadComplete).
void WebEngineBrowser::refuseSaving(QWebEngineDownloadRequest* file)
{
    if (file->page() != page_)
        return;
    // Nothing is written: the panel has no place for a file.
    file->cancel();
    const QString name = file->downloadFileName().isEmpty() ? file->url().fileName() : file->downloadFileName();
    showPanelPage(PanelPage::DocumentNotShown, name.isEmpty() ? addressForUrl(file->url(), drives_) : name,
                  file->url());
}

} // namespace quorant::qt
