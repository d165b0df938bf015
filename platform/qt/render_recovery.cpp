/*
 * Shows a page again after its renderer process has crashed or stopped answering. A timer drives
 * ping(), which sends a tiny script, samples the renderer's memory and kills it when an answer is
 * overdue. That kill comes back as renderProcessTerminated, so crashes and hangs both arrive in
 * rendererEnded(), with endedForHang_ telling them apart. There the page to load is picked and the
 * cause reported; then either a back-off leads to reload(), or a notice waits for retry().
 */
#include "platform/qt/render_recovery.h"

#include "host/failure.h"
#include "platform/qt/web_engine_browser.h"

#include <QFile>
#include <QPointer>
#include <QWebEngineScript>

#include <algorithm>
#include <csignal>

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
    // Reached only by a status outside the four above; with no default case, the compiler can warn
    // when the enum gains a value.
    return QStringLiteral("ended (status %1, exit code %2)").arg(int(status)).arg(exitCode);
}

// The engine ends a renderer whose script heap is full with a trap, as it
// does on a failed internal check (rare in a release build).
bool outOfMemory(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode)
{
    return status == QWebEnginePage::CrashedTerminationStatus && exitCode == SIGTRAP;
}

// The resident size of a process in KiB, 0 when it cannot be read.
long residentKib(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmRSS:   20480 kB" loses its six-character label and the blanks around the
    // rest, and the first word left, 20480, is the number.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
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
    // Only a page that loaded successfully and is not a panel page becomes the fallback, so the
    // recovery does not return to an empty or data: address.
    connect(&browser_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (ok && !isPanelPage(browser_.url()))
            lastGoodPage_ = browser_.url();
    });
    connect(&pinger_, &QTimer::timeout, this, &RenderRecovery::ping);
    pinger_.start(settings_.pingInterval);
}

void RenderRecovery::rendererEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode)
{
    // A runaway page's renderer ended by the browser on purpose: loading
    // that page again would only start the loop anew.
    if (browser_.isEndingRunaway()) {
        // This end is neither counted nor reported, and nothing is loaded; only what belonged to
        // the dead renderer is reset.
        endedForHang_ = false;
        rendererKib_ = 0;
        pingsAnswered_ = pingsSent_;
        return;
    }
    const qint64 now = clock_.elapsed();
    recentEnds_.append(now);
    // Ends are appended in clock order, so the oldest is first. With a window of 120000 ms and now
    // at 150000, those before 30000 are dropped; the end just added has age 0 and stays.
    while (!recentEnds_.isEmpty() && now - recentEnds_.first() > settings_.restartWindow.count())
        recentEnds_.removeFirst();

    const QUrl shown = browser_.url();
    // After a hang, or when a panel page was showing, the fallback is the target; after other ends
    // it is the page shown. The result is empty if no page has loaded yet.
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
    // Cleared only now, because the target, the text and procName all depend on it; while it is
    // set, ping() sends nothing.
    endedForHang_ = false;
    // Counts a waiting ping as answered, or the next renderer would be held to the old one's
    // deadline.
    pingsAnswered_ = pingsSent_;

    // The list already includes this end, so with a limit of 5 the fifth end within the window
    // gives up.
    const bool giveUp = recentEnds_.size() >= settings_.restartLimit || reloadTarget_.isEmpty();
    if (giveUp) {
        report_(number,
                QStringLiteral("%1; %2 ends within %3 s, waiting for Retry")
                    .arg(why)
                    .arg(recentEnds_.size())
                    .arg(settings_.restartWindow.count() / 1000),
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
    // The delay doubles with each recent end: from 1000 ms it goes to 2000, 4000 and 8000, up to
    // maxBackOff. Capping the shift at 20 keeps the multiplication from overflowing when
    // restartLimit is set high.
    const std::chrono::milliseconds delay =
        std::min(settings_.maxBackOff, settings_.firstBackOff * (std::int64_t(1) << std::min<qsizetype>(ends - 1, 20)));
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
    // With the list empty, the next end gets the shortest back-off again instead of giving up at
    // once.
    recentEnds_.clear();
    if (reloadTarget_.isEmpty())
        reloadTarget_ = lastGoodPage_;
    browser_.showNotice(RestartedTitle, QStringLiteral("The page is being shown again."));
    reload();
}

void RenderRecovery::ping()
{
    const qint64 pid = browser_.page()->renderProcessPid();
    // No renderer, a reload pending, or a killed renderer whose end has not been signalled yet:
    // nothing can be expected to answer, so a waiting ping is dropped.
    if (pid <= 0 || backOff_.isActive() || endedForHang_) {
        pingsAnswered_ = pingsSent_;
        return;
    }
    // A renderer just ended (not yet reaped) has no resident size.
    if (const long kib = residentKib(pid); kib > 0)
        rendererKib_ = kib;
    // One ping is outstanding at a time, and its age is checked only on timer ticks, so a hang can
    // be noticed up to about one interval after the deadline.
    if (pingsAnswered_ < pingsSent_) {
        if (pingSentAt_.elapsed() < settings_.pingDeadline.count())
            return;
        // The time and the flag are set before the kill, since rendererEnded() reads them when the
        // signal comes.
        hangMilliseconds_ = pingSentAt_.elapsed();
        endedForHang_ = true;
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        return;
    }
    const quint64 serial = ++pingsSent_;
    pingSentAt_.start();
    // The script's answer comes later, perhaps after this object is gone; the guarded pointer is
    // then null.
    QPointer<RenderRecovery> self(this);
    browser_.page()->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                                   [self, serial](const QVariant&) {
                                       // A late answer must not move the count back: if it was
                                       // already set to 7, the answer to ping 6 leaves it at 7.
                                       if (self)
                                           self->pingsAnswered_ = std::max(self->pingsAnswered_, serial);
                                   });
}

} // namespace quorant::qt
