#include "platform/qt/web_engine_browser.h"

#include "platform/qt/catalogue_page.h"
#include "platform/qt/panel_notice.h"

namespace quorant::qt {

WebEngineBrowser::WebEngineBrowser(QWidget* parent) : QWebEngineView(parent), notice_(new PanelNotice(this))
{
    setPage(new CataloguePage(this));
    connect(this, &QWebEngineView::loadStarted, this, [this] {
        requested_ = false;
        loading_ = true;
    });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        requested_ = false;
        loading_ = false;
        if (ok)
            notice_->dismiss();
        emit downloadComplete();
    });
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
    // The engine starts the load a moment later; until then the browser is
    // busy all the same.
    requested_ = true;
    load(url);
}

void WebEngineBrowser::showErrorPage(const QString& title, const QString& message)
{
    requested_ = true;
    setHtml(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                           "<style>body{font-family:sans-serif;margin:3em;color:#1d3b5c}"
                           "h1{font-size:1.6em}p{font-size:1.1em;color:#333}</style></head>"
                           "<body><h1>%1</h1><p>%2</p></body></html>")
                .arg(title.toHtmlEscaped(), message.toHtmlEscaped()));
}

void WebEngineBrowser::stopLoading()
{
    stop();
    requested_ = false;
    loading_ = false;
}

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

} // namespace quorant::qt
