#include "platform/qt/recovery/render_recovery.h"

#include "host/failure.h"
#include "platform/qt/browser/web_engine_browser.h"

#include <QPointer>
#include <QWebEngineScript>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace quorant::qt {

namespace {

const QString RestartedTitle = QStringLiteral("The catalogue view restarted");
const QString RendererProc = QStringLiteral("WebBrowser_RenderProcessTerminated");
const QString HangProc = QStringLiteral("WebBrowser_NotResponding");

QString causeOf(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode)
{
    switch (status) {
    case QWebEnginePage::NormalTerminationStatus: return QStringLiteral("ended (exit code %1)").arg(exitCode);
    case QWebEnginePage::AbnormalTerminationStatus:
        return QStringLiteral("ended abnormally (exit code %1)").arg(exitCode);
    case QWebEnginePage::CrashedTerminationStatus: return QStringLiteral("crashed (exit code %1)").arg(exitCode);
    case QWebEnginePage::KilledTerminationStatus: return QStringLiteral("was killed (signal %1)").arg(exitCode);
    }
    return QStringLiteral("ended (status %1, exit code %2)").arg(int(status)).arg(exitCode);
}

// The engine ends a renderer whose script heap is full with a trap, as it
// does on a failed internal check (rare in a release build).
bool outOfMemory(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode)
{
    return status == QWebEnginePage::CrashedTerminationStatus && exitCode == SIGTRAP;
}

// The resident size of a process in KiB, 0 when it cannot be read. From
// the one-line statm with plain calls: it is read on the GUI thread at each
// answered ping.
long residentKib(qint64 pid)
{
    char path[40];
    std::snprintf(path, sizeof path, "/proc/%lld/statm", static_cast<long long>(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[128];
    const ssize_t length = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (length <= 0)
        return 0;
    text[length] = '\0';
    // "size resident shared ...", in pages.
    long size = 0;
    long pages = 0;
    if (std::sscanf(text, "%ld %ld", &size, &pages) != 2)
        return 0;
    return pages * (::sysconf(_SC_PAGESIZE) / 1024);
}

bool isPanelPage(const QUrl& url) { return url.isEmpty() || url.scheme() == QLatin1String("data"); }

} // namespace

RenderRecovery::RenderRecovery(WebEngineBrowser& browser, const RecoverySettings& settings, BrowserReport report)
    : QObject(&browser), browser_(browser), settings_(settings), report_(std::move(report))
{
    clock_.start();
    backOff_.setSingleShot(true);
    connect(&backOff_, &QTimer::timeout, this, &RenderRecovery::reload);
    connect(browser_.page(), &QWebEnginePage::renderProcessTerminated, this, &RenderRecovery::rendererEnded);
    connect(&browser_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (ok && !isPanelPage(browser_.url()))
            lastGoodPage_ = browser_.url();
    });
    connect(&pinger_, &QTimer::timeout, this, &RenderRecovery::ping);
    pinger_.start(settings_.pingInterval());
}

void RenderRecovery::rendererEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode)
{
    // A runaway page's renderer ended by the browser on purpose: loading
    // that page again would only start the loop anew.
    if (browser_.isEndingRunaway()) {
        endedForHang_ = false;
        rendererKib_ = 0;
        pingsAnswered_ = pingsSent_;
        return;
    }
    const qint64 now = clock_.elapsed();
    recentEnds_.append(now);
    while (!recentEnds_.isEmpty() && now - recentEnds_.first() > settings_.restartWindow().count())
        recentEnds_.removeFirst();

    const QUrl shown = browser_.url();
    reloadTarget_ = endedForHang_ || isPanelPage(shown) ? lastGoodPage_ : shown;
    const QString page = shown.toDisplayString();
    QString why;
    std::int32_t number = errors::UnspecifiedAutomationFailure;
    if (endedForHang_) {
        why = QStringLiteral("%1 did not answer for %2 ms; its renderer was ended").arg(page).arg(hangMilliseconds_);
    } else if (outOfMemory(status, exitCode)) {
        number = errors::OutOfMemory;
        why = QStringLiteral("The renderer of %1 ran out of memory (or failed a check: signal %2)")
                  .arg(page)
                  .arg(exitCode);
    } else {
        why = QStringLiteral("The renderer of %1 %2").arg(page, causeOf(status, exitCode));
    }
    if (rendererKib_ > 0)
        why += QStringLiteral(", its memory last seen at %1 MiB").arg(rendererKib_ / 1024);
    rendererKib_ = 0;
    const QString procName = endedForHang_ ? HangProc : RendererProc;
    endedForHang_ = false;
    pingsAnswered_ = pingsSent_;

    const bool giveUp = recentEnds_.size() >= settings_.restartLimit() || reloadTarget_.isEmpty();
    if (giveUp) {
        report_(number,
                QStringLiteral("%1; %2 ends within %3 s, waiting for Retry")
                    .arg(why)
                    .arg(recentEnds_.size())
                    .arg(settings_.restartWindow().count() / 1000),
                procName);
        browser_.showNotice(RestartedTitle,
                            reloadTarget_.isEmpty()
                                ? QStringLiteral("The page could not be shown. Press Retry to try again.")
                                : QStringLiteral("The catalogue view stopped several times in a short time. Press "
                                                 "Retry to show the page again."),
                            [this] { retry(); });
        return;
    }
    const qsizetype ends = recentEnds_.size();
    const std::chrono::milliseconds delay = std::min(
        settings_.maxBackOff(), settings_.firstBackOff() * (std::int64_t(1) << std::min<qsizetype>(ends - 1, 20)));
    report_(
        number,
        QStringLiteral("%1; loading %2 again in %3 ms").arg(why, reloadTarget_.toDisplayString()).arg(delay.count()),
        procName);
    browser_.showNotice(RestartedTitle, QStringLiteral("The page is being shown again."));
    backOff_.start(delay);
}

void RenderRecovery::reload() { browser_.open(reloadTarget_); }

void RenderRecovery::retry()
{
    recentEnds_.clear();
    if (reloadTarget_.isEmpty())
        reloadTarget_ = lastGoodPage_;
    browser_.showNotice(RestartedTitle, QStringLiteral("The page is being shown again."));
    reload();
}

void RenderRecovery::ping()
{
    const qint64 pid = browser_.page()->renderProcessPid();
    if (pid <= 0 || backOff_.isActive() || endedForHang_) {
        pingsAnswered_ = pingsSent_;
        return;
    }
    if (pingsAnswered_ < pingsSent_) {
        if (pingSentAt_.elapsed() < settings_.pingDeadline().count())
            return;
        hangMilliseconds_ = pingSentAt_.elapsed();
        noteRendererMemory(pid);
        endedForHang_ = true;
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        return;
    }
    const quint64 serial = ++pingsSent_;
    pingSentAt_.start();
    QPointer<RenderRecovery> self(this);
    browser_.page()->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                                   [self, serial, pid](const QVariant&) {
                                       if (self)
                                           self->pingAnswered(serial, pid);
                                   });
}

// The memory is read here rather than with the ping, so that the GUI
// thread's two short stretches of work do not add up to one longer one.
// The engine also calls back while it deletes the page, so the renderer is
// the one that was pinged, not the page's.
void RenderRecovery::pingAnswered(quint64 serial, qint64 pid)
{
    pingsAnswered_ = std::max(pingsAnswered_, serial);
    noteRendererMemory(pid);
}

void RenderRecovery::noteRendererMemory(qint64 pid)
{
    // A renderer just ended (not yet reaped) has no resident size.
    if (const long kib = residentKib(pid); kib > 0)
        rendererKib_ = kib;
}

} // namespace quorant::qt
