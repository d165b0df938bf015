#pragma once

#include "apps/common/frame_probe.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <QUrl>

#include <functional>

class QWebEngineView;
class QWidget;

namespace quorant {

// Times the two ways an operator moves between pages: a click on a link of
// the page shown, then back again. start() waits SettleMilliseconds, finds
// the link whose href is as given, and clicks it: a left button press and
// release at its centre, sent to the widget the engine takes its input
// from, so the click goes the way an operator's does (hit test, link
// activation). Once that page has been drawn and SettleMilliseconds have
// passed, goBack is called (false: there is no way back). Each step runs
// from the input to the program's sign that the new page has come
// (arrived()) and on to a frame of it drawn (FrameProbe). Then it prints
// one line on standard output and ends the application with 0:
//
//   navigation: link-ms=L link-painted-ms=P back-ms=B back-painted-ms=Q
//     own-peak-kib=K processes=N peak-kib=K pss-kib=K
//
// (on one line), the memory as StartupReport gives it, once both steps are
// done. A link that is not on the page, no way back, or a step that takes
// longer than StepTimeoutSeconds ends it with 1.
class NavigationReport : public QObject {
    Q_OBJECT

public:
    static constexpr int SettleMilliseconds = 1000;
    static constexpr int StepTimeoutSeconds = 60;

    NavigationReport(QWebEngineView& view, const QString& link, std::function<bool()> goBack,
                     QObject* parent = nullptr);

    // Once the start page has been drawn.
    void start();
    // The new page of a step has come; a call outside a step, or before
    // the view shows another address, counts for nothing.
    void arrived();

    // A left click at the point, as the window system would deliver it.
    static void click(QWidget& target, QPoint at);

private:
    enum class Step { None, Link, Back };

    void clickLink();
    void begin(Step step);
    void drawn();
    void fail(const QString& why);
    void report();

    QWebEngineView& view_;
    QString link_;
    std::function<bool()> goBack_;
    FrameProbe frame_;
    QTimer timeout_;
    QElapsedTimer clock_;
    Step step_ = Step::None;
    bool hasArrived_ = false;
    QUrl leftUrl_;
    double linkMs_ = 0;
    double linkPaintedMs_ = 0;
    double backMs_ = 0;
};

} // namespace quorant
