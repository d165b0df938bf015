#include "platform/qt/browser/runaway_stop.h"

#include "platform/posix/process_usage.h"

#include <QTimer>
#include <QWebEnginePage>

namespace quorant::qt {

namespace {

// How long the engine may take to notice that a runaway page's renderer
// has ended.
constexpr int RunawayEndMilliseconds = 2000;

} // namespace

RunawayStop::RunawayStop(QWebEnginePage* page) : QObject(page), page_(page)
{
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &RunawayStop::end, Qt::QueuedConnection);
}

void RunawayStop::stop(const QUrl& address, const QString& subject)
{
    address_ = address;
    subject_ = subject;
    const qint64 renderer = page_->renderProcessPid();
    if (renderer <= 0) {
        end();
        return;
    }
    posix::killProcess(renderer);
    QTimer::singleShot(RunawayEndMilliseconds, this, &RunawayStop::end);
}

void RunawayStop::end()
{
    // The engine's word and the timer both come; the first one counts.
    if (subject_.isNull())
        return;
    // Still ending while the panel page is asked for.
    emit ended(subject_, address_);
    subject_ = QString();
}

} // namespace quorant::qt
