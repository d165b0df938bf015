// quorant-barebrowser: the peer that the viewer is measured against, a
// default QWebEngineView program as an integrator would write it (default
// profile and settings; only what running as root needs). It shows one page
// in a view of the size the viewer gives its browser and reports when the
// page is drawn (see StartupReport), with --report-idle what it costs
// while it only shows the page (see IdleReport), or with
// --report-navigation how long a click on the link to LINK and a step back
// (QWebEngineView::back()) take, each to its load finished (see
// NavigationReport).
//
// Three of the viewer's duties can be added, to measure what that duty alone
// costs: --with-clock, a label above the view that shows the time (hh:mm)
// and is set at each minute; --ping-every MS, a script run in the page every
// MS milliseconds, as a hang watchdog asks whether the page still answers
// (both as plainly as an integrator would write them); --wide-scrollbars,
// the viewer's own script that gives pages its wide scrollbars (what the
// engine spends on drawing scrollbars of a page's own style). It takes the
// viewer's --report-startup (what it reports anyway), so that a script that
// starts the viewer can start it too. --stay keeps it showing the page
// after the report, until it is ended, to be measured from outside (as
// scripts/bench-idle.sh counts every program).
//
//   quorant-barebrowser [--report-startup | --report-idle SECONDS | --report-navigation LINK | --stay]
//                       [--with-clock] [--ping-every MS] [--wide-scrollbars] PAGE [WIDTH HEIGHT]

#include "apps/common/idle_report.h"
#include "apps/common/navigation_report.h"
#include "apps/common/startup_report.h"
#include "platform/qt/browser/scrollbar_style.h"

#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

struct BareOptions {
    int idleSeconds = 0;
    const char* navigationLink = nullptr;
    bool clock = false;
    bool stay = false;
    bool wideScrollbars = false;
    int pingMilliseconds = 0;
    const char* page = nullptr;
    // The viewer's browser at 1280 x 1024: 1280 wide, from below the heading
    // to above the footer.
    int width = 1280;
    int height = 764;
};

bool parse(int argc, char** argv, BareOptions& options)
{
    int at = 1;
    const auto valueOf = [&](const char* name) -> const char* {
        return at + 1 < argc && std::strcmp(argv[at], name) == 0 ? argv[++at] : nullptr;
    };
    for (; at < argc && argv[at][0] == '-'; ++at) {
        if (const char* seconds = valueOf("--report-idle"))
            options.idleSeconds = std::atoi(seconds);
        else if (const char* link = valueOf("--report-navigation"))
            options.navigationLink = link;
        else if (const char* milliseconds = valueOf("--ping-every"))
            options.pingMilliseconds = std::atoi(milliseconds);
        else if (std::strcmp(argv[at], "--report-startup") == 0)
            continue;
        else if (std::strcmp(argv[at], "--with-clock") == 0)
            options.clock = true;
        else if (std::strcmp(argv[at], "--stay") == 0)
            options.stay = true;
        else if (std::strcmp(argv[at], "--wide-scrollbars") == 0)
            options.wideScrollbars = true;
        else
            return false;
    }
    const int left = argc - at;
    if (left != 1 && left != 3)
        return false;
    options.page = argv[at];
    if (left == 3) {
        options.width = std::atoi(argv[at + 1]);
        options.height = std::atoi(argv[at + 2]);
    }
    return options.idleSeconds >= 0 && options.pingMilliseconds >= 0 && options.width > 0 && options.height > 0 &&
           !(options.idleSeconds > 0 && options.navigationLink);
}

QString timeOfDay() { return QTime::currentTime().toString(QStringLiteral("hh:mm")); }

} // namespace

int main(int argc, char** argv)
{
    BareOptions options;
    if (!parse(argc, argv, options)) {
        std::fprintf(
            stderr, "usage: quorant-barebrowser [--report-startup | --report-idle SECONDS | --report-navigation LINK | "
                    "--stay] "
                    "[--with-clock] [--ping-every MS] [--wide-scrollbars] PAGE [WIDTH HEIGHT]\n");
        return 2;
    }
    // Chromium does not start as root with its sandbox; the viewer turns it
    // off there too.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication application(argc, argv);
    auto* view = new QWebEngineView;
    std::unique_ptr<QWidget> window;
    QTimer minute;
    if (options.clock) {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        constexpr int ClockHeight = 100;
        auto* clock = new QLabel(timeOfDay());
        clock->setFixedHeight(ClockHeight);
        clock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(clock);
        layout->addWidget(view);
        window->resize(options.width, options.height + ClockHeight);
        minute.setSingleShot(true);
        minute.setTimerType(Qt::PreciseTimer);
        const auto untilNextMinute = [] { return 60000 - QTime::currentTime().msecsSinceStartOfDay() % 60000; };
        QObject::connect(&minute, &QTimer::timeout, clock, [&minute, clock, untilNextMinute] {
            clock->setText(timeOfDay());
            minute.start(untilNextMinute());
        });
        minute.start(untilNextMinute());
    } else {
        window.reset(view);
        view->resize(options.width, options.height);
    }
    QTimer ping;
    if (options.pingMilliseconds > 0) {
        QObject::connect(&ping, &QTimer::timeout, view,
                         [view] { view->page()->runJavaScript(QStringLiteral("1"), [](const QVariant&) {}); });
        ping.start(options.pingMilliseconds);
    }

    if (options.wideScrollbars)
        view->page()->scripts().insert(quorant::qt::wideScrollbarScript());

    const bool keepRunning = options.idleSeconds > 0 || options.navigationLink || options.stay;
    quorant::StartupReport report(*view, keepRunning ? quorant::StartupReport::KeepRunning
                                                     : quorant::StartupReport::ExitWhenDrawn);
    std::unique_ptr<quorant::IdleReport> idle;
    std::unique_ptr<quorant::NavigationReport> navigation;
    if (options.idleSeconds > 0) {
        idle = std::make_unique<quorant::IdleReport>(options.idleSeconds);
        QObject::connect(&report, &quorant::StartupReport::drawn, idle.get(), &quorant::IdleReport::start);
    } else if (options.navigationLink) {
        navigation =
            std::make_unique<quorant::NavigationReport>(*view, QString::fromLocal8Bit(options.navigationLink), [view] {
                view->back();
                return true;
            });
        QObject::connect(&report, &quorant::StartupReport::drawn, navigation.get(), &quorant::NavigationReport::start);
        // The bare browser's sign of a new page: its load has finished.
        QObject::connect(view, &QWebEngineView::loadFinished, navigation.get(), [&navigation](bool ok) {
            if (ok)
                navigation->arrived();
        });
    }
    view->load(QUrl::fromUserInput(QString::fromLocal8Bit(options.page), QStringLiteral(".")));
    window->show();
    return application.exec();
}
