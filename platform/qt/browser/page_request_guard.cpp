#include "platform/qt/browser/page_request_guard.h"

namespace quorant::qt {

PageRequestGuard::PageRequestGuard(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}

void PageRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QUrl url = info.requestUrl();
    // The file guard first: the policy follows links on the file system,
    // and a drive that hangs would hold it.
    if (files_ && !files_->admits(url)) {
        info.block(true);
        return;
    }
    if (policy_.allowsRequest(url))
        return;
    info.block(true);
    QMetaObject::invokeMethod(
        this, [this, url] { emit requestRefused(url); }, Qt::QueuedConnection);
}

} // namespace quorant::qt
