/*
 * Probes a local file before a request for it goes on, and files a report for each one refused.
 */
#include "platform/qt/browser/file_request_guard.h"

#include "host/failure.h"

#include <QFile>

namespace quorant::qt {

// The report is called without a check, so it must hold a function.
FileRequestGuard::FileRequestGuard(std::chrono::milliseconds deadline, BrowserReport report, QObject* parent)
    : QObject(parent), deadline_(deadline), report_(std::move(report))
{
}

bool FileRequestGuard::admits(const QUrl& url)
{
    if (!url.isLocalFile())
        return true;
    const QString file = url.toLocalFile();
    using posix::FileProbe;
    const FileProbe::Kind kind = probe_.kindOf(QFile::encodeName(file).toStdString(), deadline_);
    // A missing file has nothing to wait on, so it passes like an ordinary one.
    if (kind == FileProbe::Kind::Ordinary || kind == FileProbe::Kind::Missing)
        return true;
    // Every kind other than Special that gets this far is worded as a drive that does not answer.
    const QString why = kind == FileProbe::Kind::Special
                            ? QStringLiteral("%1 is not a regular file (a pipe, socket or device); it is not read")
                            : QStringLiteral("%1 does not answer (its drive may hang); it is not read");
    // Reported from the thread the guard lives on, whichever asks.
    QMetaObject::invokeMethod(
        this,
        [this, text = why.arg(file)] {
            report_(errors::BadFileNameOrNumber, text, QStringLiteral("WebBrowser_FileRequest"));
        },
        Qt::QueuedConnection);
    // The refusal does not wait for the queued report.
    return false;
}

} // namespace quorant::qt
