#include "platform/qt/browser/catalogue_page.h"

#include <QWebEngineNewWindowRequest>

namespace quorant::qt {

namespace {

// How the engine tells that it refused an address of its own schemes.
constexpr QLatin1String EngineRefusal("Not allowed to load local resource: ");

} // namespace

CataloguePage::CataloguePage(QObject* parent) : QWebEnginePage(parent)
{
    // Never opened in a window of its own: the view shows the address, so
    // Back returns to the page that asked. Only at the operator's touch: a
    // page that opens windows by itself (on load, in a loop) would leave
    // Back nothing but more of them.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        if (request.isUserInitiated() && request.requestedUrl().isValid() && !request.requestedUrl().isEmpty())
            emit sameViewRequested(request.requestedUrl());
    });
}

bool CataloguePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool)
{
    // The panel's own pages, and the history's entries, which were allowed
    // when they were made.
    if (type == NavigationTypeTyped && url.scheme() == QLatin1String("data"))
        return true;
    if (type == NavigationTypeBackForward || type == NavigationTypeReload)
        return true;
    if (policy_.allows(url))
        return true;
    emit addressRefused(url);
    return false;
}

void CataloguePage::javaScriptAlert(const QUrl& securityOrigin, const QString& message)
{
    noticeFor(securityOrigin, PageDialogs::Kind::Alert, message);
}

bool CataloguePage::javaScriptConfirm(const QUrl& securityOrigin, const QString& message)
{
    noticeFor(securityOrigin, PageDialogs::Kind::Confirm, message);
    return false;
}

bool CataloguePage::javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString&,
                                     QString* result)
{
    noticeFor(securityOrigin, PageDialogs::Kind::Prompt, message);
    if (result)
        result->clear();
    return true;
}

void CataloguePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                             const QString&)
{
    // The engine's own line stands on no line of a script.
    if (level == ErrorMessageLevel && line == 0 && message.startsWith(EngineRefusal))
        emit addressRefused(QUrl(message.mid(EngineRefusal.size())));
}

void CataloguePage::noticeFor(const QUrl& securityOrigin, PageDialogs::Kind kind, const QString& message)
{
    // A dialog that comes late from a page no longer shown (a stopped
    // runaway) is not this page's.
    if (securityOrigin.scheme() != url().scheme() || securityOrigin.host() != url().host())
        return;
    const PageDialogs::Notice notice = dialogs_.notice(kind, message);
    if (!notice.title.isEmpty())
        emit dialogNotice(notice.title, notice.text);
    if (dialogs_.becameRunaway())
        emit runaway();
}

} // namespace quorant::qt
