#pragma once

#include "platform/qt/browser/browser_report.h"

#include <quorant/quorant_settings.h>

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

namespace quorant::qt {

class WebEngineBrowser;

// Brings the catalogue page back when its renderer ends (a crash, out of
// memory, killed) or stops answering. Each end is reported; the panel's
// notice "The catalogue view restarted" shows while the page waits to be
// loaded again, after a back-off that grows with each end. Too many ends
// in a short time leave the notice with a Retry button. A renderer that
// does not answer a script ping in time is ended, and the last page that
// loaded well is loaded again.
class RenderRecovery : public QObject {
    Q_OBJECT

public:
    RenderRecovery(WebEngineBrowser& browser, const RecoverySettings& settings, BrowserReport report);

private:
    void rendererEnded(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);
    void reload();
    void retry();
    void ping();
    void pingAnswered(quint64 serial, qint64 pid);
    void noteRendererMemory(qint64 pid);

    WebEngineBrowser& browser_;
    RecoverySettings settings_;
    BrowserReport report_;
    QTimer backOff_;
    QTimer pinger_;
    QList<qint64> recentEnds_; // milliseconds on clock_
    QElapsedTimer clock_;
    QUrl lastGoodPage_;
    QUrl reloadTarget_;
    bool endedForHang_ = false;
    qint64 hangMilliseconds_ = 0;
    long rendererKib_ = 0;
    quint64 pingsSent_ = 0;
    quint64 pingsAnswered_ = 0;
    QElapsedTimer pingSentAt_;
};

} // namespace quorant::qt
