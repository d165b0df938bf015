#pragma once

#include "platform/qt/browser/browser_report.h"
#include "platform/qt/recovery/busy_watch.h"
#include "platform/qt/recovery/hang_watch.h"

#include <quorant/quorant_settings.h>

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

#include <chrono>

namespace quorant::qt {

class WebEngineBrowser;

// Brings the catalogue view back to a page that works when its renderer
// ends (a crash, out of memory, killed), stops answering (its HangWatch),
// or keeps a core busy (its BusyWatch). Each end is reported with the most memory the renderer held; the
// panel's notice "The catalogue view restarted" shows while a page waits
// to be shown, after a back-off that grows with each end. Too many ends in
// a short time, or no page left to go to, leave the notice with a Retry
// button.
//
// A crashed page is loaded again; one that died of memory only once. A
// renderer that does not answer a script ping in time, or that keeps a
// core busy far beyond a catalogue's use (a loop in a worker), is ended,
// and its page counts as bad: the view goes back to the page before it,
// or to where the operator went meanwhile. The operator's own Back,
// Forward or Refresh starts the count of ends anew.
class RenderRecovery : public QObject {
    Q_OBJECT

public:
    RenderRecovery(WebEngineBrowser& browser, const RecoverySettings& settings, BrowserReport report);

private:
    // Why the recovery itself ended the renderer.
    enum class Ending { None, Hang, Busy };

    void rendererEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);
    void operatorNavigated();
    void show();
    void retry();
    // Whether the hang watch may ping the renderer now; a renderer found
    // busy for too long is ended here.
    bool mayPing(qint64 pid);
    void end(qint64 pid, Ending why);
    // The history entry nearest before the current one that is a page of
    // the catalogue, neither the failed one nor a bad one; -1 when there
    // is none.
    int earlierGoodPage(const QUrl& failed) const;

    WebEngineBrowser& browser_;
    RecoverySettings settings_;
    BrowserReport report_;
    BusyWatch busy_;
    HangWatch* hangs_;
    QTimer backOff_;
    QList<qint64> recentEnds_; // milliseconds on clock_
    QElapsedTimer clock_;
    // What comes after the back-off: a history entry, else an address.
    int targetEntry_ = -1;
    QUrl targetAddress_;
    // The page shown when the view gave up, for Retry.
    QUrl failedPage_;
    // Pages that hung or kept the renderer busy, or died of memory twice:
    // never shown again by the recovery, until Retry.
    QSet<QUrl> badPages_;
    QSet<QUrl> diedOfMemory_;
    // The history entry the operator asked for while a ping was unanswered.
    int askedEntry_ = -1;
    Ending ending_ = Ending::None;
    qint64 endedAfterMilliseconds_ = 0;
};

} // namespace quorant::qt
