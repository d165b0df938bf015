#pragma once

#include "platform/qt/browser/file_request_guard.h"
#include "platform/qt/browser/navigation_policy.h"

#include <QPointer>
#include <QWebEngineUrlRequestInterceptor>

namespace quorant::qt {

// Holds every request of the catalogue's page (images, scripts, frames,
// XMLHttpRequest, fetch, WebSocket, beacons, workers' requests, ...) to
// the navigation policy, so that a page can neither read the host's files
// nor talk to a host the panel does not allow. A refused request is
// blocked and told once it is; local files are first put to the file
// guard, which keeps the engine from waiting for ever on one.
class PageRequestGuard : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT

public:
    explicit PageRequestGuard(QObject* parent);

    void setPolicy(const NavigationPolicy& policy) { policy_ = policy; }
    void setFileGuard(FileRequestGuard* files) { files_ = files; }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

signals:
    // A request the policy refused (queued: the engine may ask from any
    // thread).
    void requestRefused(const QUrl& url);

private:
    NavigationPolicy policy_;
    QPointer<FileRequestGuard> files_;
};

} // namespace quorant::qt
