#pragma once

#include "platform/qt/browser/browser_report.h"

#include <quorant/quorant_settings.h>

#include <QObject>
#include <QTimer>
#include <QUrl>

namespace quorant::qt {

class WebEngineBrowser;

// Stops a load that has not ended in time (a server that accepts and
// never answers) and reports it. When the page asked for has not come at
// all, the browser's error page says so; when it has and only some of its
// parts are missing, it stays, as after the stop button.
class LoadWatchdog : public QObject {
    Q_OBJECT

public:
    LoadWatchdog(WebEngineBrowser& browser, const RecoverySettings& settings, BrowserReport report);

private:
    void expire();

    WebEngineBrowser& browser_;
    std::chrono::milliseconds timeout_;
    BrowserReport report_;
    QTimer timer_;
    QUrl loading_;
};

} // namespace quorant::qt
