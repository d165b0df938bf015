#include "platform/qt/recovery/render_recovery.h"

#include "host/failure.h"
#include "platform/posix/process_usage.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/recovery/operator_input.h"
#include <QWebEngineHistory>

#include <algorithm>
#include <csignal>

namespace quorant::qt {

namespace {

const QString RestartedTitle = QStringLiteral("The catalogue view restarted");
const QString RendererProc = QStringLiteral("WebBrowser_RenderProcessTerminated");
const QString HangProc = QStringLiteral("WebBrowser_NotResponding");
const QString BusyProc = QStringLiteral("WebBrowser_RendererBusy");

// The busy watch's bound, in ping deadlines.
constexpr int BusyDeadlineFactor = 3;

// When memory runs short the kernel ends the process of the highest score
// first; the renderer is to be that one, not the panel: the page is the
// likely cause, and the recovery shows it again. The engine gives a
// renderer forked from its zygote this much itself, not one started on its
// own (without the sandbox, as root).
constexpr int RendererOomScoreAdjustment = 300;

void offerToOutOfMemoryKiller(qint64 pid)
{
    if (pid > 0)
        posix::raiseOomScoreAdjustment(pid, RendererOomScoreAdjustment);
}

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

bool isPanelPage(const QUrl& url) { return url.isEmpty() || url.scheme() == QLatin1String("data"); }

// A page, whichever of its places is shown.
QUrl pageOf(const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); }

} // namespace

RenderRecovery::RenderRecovery(WebEngineBrowser& browser, const RecoverySettings& settings, BrowserReport report)
    : QObject(&browser), browser_(browser), settings_(settings), report_(std::move(report)),
      busy_(BusyDeadlineFactor * settings.pingDeadline()),
      hangs_(new HangWatch(
          *browser.page(), settings.pingInterval(), settings.pingDeadline(),
          [this](qint64 pid) { return mayPing(pid); }, this))
{
    clock_.start();
    backOff_.setSingleShot(true);
    connect(&backOff_, &QTimer::timeout, this, &RenderRecovery::show);
    connect(browser_.page(), &QWebEnginePage::renderProcessTerminated, this, &RenderRecovery::rendererEnded);
    // A new renderer has started by the time a load does (the engine's
    // signal of a new renderer's pid did not come, with Qt 6.4).
    connect(browser_.page(), &QWebEnginePage::loadStarted, this,
            [this] { offerToOutOfMemoryKiller(browser_.page()->renderProcessPid()); });
    connect(&browser_, &WebEngineBrowser::operatorNavigated, this, &RenderRecovery::operatorNavigated);
    connect(hangs_, &HangWatch::hung, this, [this](qint64 pid, qint64 silent) {
        endedAfterMilliseconds_ = silent;
        end(pid, Ending::Hang);
    });
    connect(hangs_, &HangWatch::answered, this, [this] { askedEntry_ = -1; });
    // What may give a resting renderer work: the watch pings again at once.
    connect(browser_.page(), &QWebEnginePage::loadStarted, hangs_, &HangWatch::wake);
    connect(browser_.page(), &QWebEnginePage::renderProcessPidChanged, hangs_, &HangWatch::wake);
    connect(&browser_, &WebEngineBrowser::operatorNavigated, hangs_, &HangWatch::wake);
    connect(new OperatorInput(browser_), &OperatorInput::touched, hangs_, &HangWatch::wake);
}

void RenderRecovery::rendererEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode)
{
    const long peakKib = hangs_->peakKib();
    hangs_->forgetWaiting();
    hangs_->forgetPeak();
    // A runaway page's renderer ended by the browser on purpose: showing
    // that page again would only start the loop anew.
    if (browser_.isEndingRunaway()) {
        badPages_.insert(pageOf(browser_.url()));
        ending_ = Ending::None;
        askedEntry_ = -1;
        return;
    }
    const qint64 now = clock_.elapsed();
    recentEnds_.append(now);
    while (!recentEnds_.isEmpty() && now - recentEnds_.first() > settings_.restartWindow().count())
        recentEnds_.removeFirst();

    const QWebEngineHistory& history = *browser_.history();
    const QUrl shown = browser_.url();
    const QUrl page = pageOf(shown);
    const QString name = shown.toDisplayString();
    QString why;
    QString procName = RendererProc;
    std::int32_t number = errors::UnspecifiedAutomationFailure;
    // Whether the page shown may be loaded again.
    bool loadAgain = !isPanelPage(shown);
    switch (ending_) {
    case Ending::Hang:
        why = QStringLiteral("%1 did not answer for %2 ms; its renderer was ended")
                  .arg(name)
                  .arg(endedAfterMilliseconds_);
        procName = HangProc;
        loadAgain = false;
        break;
    case Ending::Busy:
        why = QStringLiteral("%1 kept its renderer busy (%2 % of a core or more) for %3 ms; its renderer was "
                             "ended")
                  .arg(name)
                  .arg(BusyWatch::BusyPercent)
                  .arg(endedAfterMilliseconds_);
        procName = BusyProc;
        loadAgain = false;
        break;
    case Ending::None:
        if (outOfMemory(status, exitCode)) {
            number = errors::OutOfMemory;
            why = QStringLiteral("The renderer of %1 ran out of memory (or failed a check: signal %2)")
                      .arg(name)
                      .arg(exitCode);
            // Once more, for it may have been the pages before it that
            // filled the memory; never a second time.
            if (diedOfMemory_.contains(page))
                loadAgain = false;
            diedOfMemory_.insert(page);
        } else {
            why = QStringLiteral("The renderer of %1 %2").arg(name, causeOf(status, exitCode));
        }
        break;
    }
    if (peakKib > 0)
        why += QStringLiteral(", its memory peaked at %1 MiB").arg(peakKib / 1024);

    // Where the view goes: where the operator went while the renderer did
    // not answer, else the page again, else the page before it. A page
    // with none before it is the start page: once, it is loaded again.
    const bool wasBad = badPages_.contains(page);
    const bool asked = askedEntry_ >= 0 && askedEntry_ < history.count() && askedEntry_ != history.currentItemIndex();
    targetEntry_ = -1;
    targetAddress_.clear();
    if (asked) {
        targetEntry_ = askedEntry_;
    } else if (loadAgain) {
        targetAddress_ = shown;
    } else {
        targetEntry_ = earlierGoodPage(page);
        if (targetEntry_ < 0 && ending_ != Ending::None && !wasBad && !isPanelPage(shown))
            targetAddress_ = shown;
    }
    if (!loadAgain && !isPanelPage(shown))
        badPages_.insert(page);
    ending_ = Ending::None;
    askedEntry_ = -1;

    const bool nothingToShow = targetEntry_ < 0 && targetAddress_.isEmpty();
    if (nothingToShow || recentEnds_.size() >= settings_.restartLimit()) {
        failedPage_ = isPanelPage(shown) ? QUrl() : shown;
        report_(number,
                nothingToShow ? QStringLiteral("%1; no page is left to show, waiting for Retry").arg(why)
                              : QStringLiteral("%1; %2 ends within %3 s, waiting for Retry")
                                    .arg(why)
                                    .arg(recentEnds_.size())
                                    .arg(settings_.restartWindow().count() / 1000),
                procName);
        browser_.showNotice(RestartedTitle,
                            nothingToShow
                                ? QStringLiteral("The page could not be shown. Press Retry to try again.")
                                : QStringLiteral("The catalogue view stopped several times in a short time. Press "
                                                 "Retry to show the page again."),
                            [this] { retry(); });
        return;
    }
    const qsizetype ends = recentEnds_.size();
    const std::chrono::milliseconds delay = std::min(
        settings_.maxBackOff(), settings_.firstBackOff() * (std::int64_t(1) << std::min<qsizetype>(ends - 1, 20)));
    const QString next =
        targetEntry_ >= 0
            ? QStringLiteral("going to %1 in %2 ms").arg(history.itemAt(targetEntry_).url().toDisplayString())
            : QStringLiteral("loading %1 again in %2 ms").arg(targetAddress_.toDisplayString());
    report_(number, QStringLiteral("%1; %2").arg(why, next.arg(delay.count())), procName);
    browser_.showNotice(RestartedTitle, QStringLiteral("The page is being shown again."));
    backOff_.start(delay);
}

int RenderRecovery::earlierGoodPage(const QUrl& failed) const
{
    const QWebEngineHistory& history = *browser_.history();
    for (int entry = history.currentItemIndex() - 1; entry >= 0; --entry) {
        const QUrl url = history.itemAt(entry).url();
        if (!isPanelPage(url) && pageOf(url) != failed && !badPages_.contains(pageOf(url)))
            return entry;
    }
    return -1;
}

void RenderRecovery::show()
{
    QWebEngineHistory& history = *browser_.history();
    if (targetEntry_ >= 0 && targetEntry_ < history.count())
        history.goToItem(history.itemAt(targetEntry_));
    else if (!targetAddress_.isEmpty())
        browser_.open(targetAddress_);
    else
        browser_.reload();
}

void RenderRecovery::retry()
{
    recentEnds_.clear();
    badPages_.clear();
    diedOfMemory_.clear();
    if (targetEntry_ < 0 && targetAddress_.isEmpty())
        targetAddress_ = failedPage_;
    browser_.showNotice(RestartedTitle, QStringLiteral("The page is being shown again."));
    show();
}

void RenderRecovery::operatorNavigated()
{
    // The operator is in charge: the count of ends starts anew, and a page
    // waiting to be shown again gives way to the one asked for.
    recentEnds_.clear();
    backOff_.stop();
    // A hung renderer takes no navigation; it is carried out once the
    // renderer has been replaced.
    if (hangs_->waiting())
        askedEntry_ = browser_.history()->currentItemIndex();
}

bool RenderRecovery::mayPing(qint64 pid)
{
    if (pid <= 0 || backOff_.isActive() || ending_ != Ending::None)
        return false;
    if (const std::optional<qint64> span = busy_.busyFor(pid, clock_.elapsed())) {
        endedAfterMilliseconds_ = *span;
        end(pid, Ending::Busy);
        return false;
    }
    return true;
}

void RenderRecovery::end(qint64 pid, Ending why)
{
    hangs_->notePeakMemory(pid);
    ending_ = why;
    posix::killProcess(pid);
}

} // namespace quorant::qt
