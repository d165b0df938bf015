#pragma once

#include "platform/qt/browser/navigation_policy.h"
#include "platform/qt/browser/page_dialogs.h"

#include <QWebEnginePage>

namespace quorant::qt {

// The page of the catalogue browser: a panel's page. Navigations the page
// starts (links, scripts, forms, redirects) keep to the navigation policy;
// those the browser starts itself were checked before. New windows the
// operator opens are asked for in the same view, others not at all;
// dialogs are answered at once and shown as notices; no desktop file
// dialog opens. The catalogue's script console is not the panel's
// business, so its messages are dropped; but the engine tells there, and
// only there, that it refused a link of its own schemes (view-source:,
// chrome:), which counts as a refused navigation.
class CataloguePage : public QWebEnginePage {
    Q_OBJECT

public:
    explicit CataloguePage(QObject* parent = nullptr);

    void setPolicy(const NavigationPolicy& policy) { policy_ = policy; }
    const NavigationPolicy& policy() const noexcept { return policy_; }
    // Another page is shown: its dialogs count from 0.
    void newPage() noexcept { dialogs_.newPage(); }

signals:
    // A navigation of the page that the policy refused.
    void addressRefused(const QUrl& url);
    // target=_blank, window.open at the operator's touch: the address to
    // show in this view instead.
    void sameViewRequested(const QUrl& url);
    void dialogNotice(const QString& title, const QString& text);
    // The page keeps opening dialogs: its script runs in a loop, and its
    // renderer answers nothing else.
    void runaway();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString& defaultValue,
                          QString* result) override;
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& sourceId) override;

private:
    void noticeFor(const QUrl& securityOrigin, PageDialogs::Kind kind, const QString& message);

    NavigationPolicy policy_;
    PageDialogs dialogs_;
};

} // namespace quorant::qt
