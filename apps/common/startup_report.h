#pragma once

#include "apps/common/frame_probe.h"

#include <QObject>

class QWebEngineView;

namespace quorant {

// Watches a web view until its first page has loaded and a frame of it has
// been drawn (see FrameProbe), then prints one
// line on standard output and ends the application with 0:
//
//   startup: painted-at=S.US own-peak-kib=K processes=N peak-kib=K pss-kib=K
//
// painted-at is the wall clock (seconds since the epoch) at that moment;
// own-peak-kib the process's own peak resident size; processes, peak-kib
// and pss-kib count the process and every process below it (the browser
// engine's helpers): the sum of their peak resident sizes and of their
// proportional set sizes. A page that fails to load ends it with 1.
// With KeepRunning it emits drawn() instead of ending the application.
class StartupReport : public QObject {
    Q_OBJECT

public:
    enum Ending { ExitWhenDrawn, KeepRunning };

    explicit StartupReport(QWebEngineView& view, Ending ending = ExitWhenDrawn, QObject* parent = nullptr);

signals:
    void drawn();

private:
    void loaded(bool ok);
    void report();

    QWebEngineView& view_;
    FrameProbe frame_;
    Ending ending_;
    bool waitingForFrame_ = false;
};

} // namespace quorant
