/*
 * Blocks page requests for local files whose probe finds neither an ordinary nor a missing file.
 * The probe gets at most the set deadline, and its verdict is applied while the engine's request
 * is still held. The report follows later as a queued call, so the code that receives it runs on
 * the guard's own thread.
 */
#include "platform/qt/file_request_guard.h"

#include "host/failure.h"

#include <QFile>

namespace quorant::qt {

FileRequestGuard::FileRequestGuard(const RecoverySettings& settings, BrowserReport report, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), deadline_(settings.fileProbeDeadline()), report_(std::move(report))
{
}

void FileRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QUrl url = info.requestUrl();
    if (!url.isLocalFile())
        return;
    const QString file = url.toLocalFile();
    const FileProbe::Kind kind = probe_.kindOf(QFile::encodeName(file).toStdString(), deadline_);
    // A missing file passes too, so the engine deals with it as with any address that leads
    // nowhere.
    if (kind == FileProbe::Kind::Ordinary || kind == FileProbe::Kind::Missing)
        return;
    info.block(true);
    const QString why = kind == FileProbe::Kind::Special
                            ? QStringLiteral("%1 is not a regular file (a pipe, socket or device); it is not read")
                            : QStringLiteral("%1 does not answer (its drive may hang); it is not read");
    // Reported from the thread the guard lives on, whichever asks.
    QMetaObject::invokeMethod(
        this,
        [this, text = why.arg(file)] {
            // The text was built beforehand and is captured by value, since the request is gone by
            // now.
            report_(errors::BadFileNameOrNumber, text, QStringLiteral("WebBrowser_FileRequest"));
        },
        Qt::QueuedConnection);
}

} // namespace quorant::qt
