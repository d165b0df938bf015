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
//   quorant-barebrowser [--report-idle SECONDS | --report-navigation LINK] PAGE [WIDTH HEIGHT]

#include "apps/common/idle_report.h"
#include "apps/common/navigation_report.h"
#include "apps/common/startup_report.h"

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

int main(int argc, char** argv)
{
    const bool idleOption = argc >= 3 && std::strcmp(argv[1], "--report-idle") == 0;
    const bool navigationOption = argc >= 3 && std::strcmp(argv[1], "--report-navigation") == 0;
    const int idleSeconds = idleOption ? std::atoi(argv[2]) : 0;
    const char* navigationLink = navigationOption ? argv[2] : nullptr;
    if (idleOption || navigationOption) {
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if ((argc != 2 && argc != 4) || idleSeconds < 0) {
        std::fprintf(stderr, "usage: quorant-barebrowser [--report-idle SECONDS | --report-navigation LINK] PAGE "
                             "[WIDTH HEIGHT]\n");
        return 2;
    }
    // Chromium does not start as root with its sandbox; the viewer turns it
    // off there too.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication application(argc, argv);
    QWebEngineView view;
    // The viewer's browser at 1280 x 1024: 1280 wide, from below the
    // heading to above the footer.
    const int width = argc == 4 ? QString::fromLocal8Bit(argv[2]).toInt() : 1280;
    const int height = argc == 4 ? QString::fromLocal8Bit(argv[3]).toInt() : 764;
    view.resize(width, height);
    const bool keepRunning = idleSeconds > 0 || navigationLink;
    quorant::StartupReport report(view, keepRunning ? quorant::StartupReport::KeepRunning
                                                    : quorant::StartupReport::ExitWhenDrawn);
    std::unique_ptr<quorant::IdleReport> idle;
    std::unique_ptr<quorant::NavigationReport> navigation;
    if (idleSeconds > 0) {
        idle = std::make_unique<quorant::IdleReport>(idleSeconds);
        QObject::connect(&report, &quorant::StartupReport::drawn, idle.get(), &quorant::IdleReport::start);
    } else if (navigationLink) {
        navigation = std::make_unique<quorant::NavigationReport>(view, QString::fromLocal8Bit(navigationLink), [&view] {
            view.back();
            return true;
        });
        QObject::connect(&report, &quorant::StartupReport::drawn, navigation.get(), &quorant::NavigationReport::start);
        // The bare browser's sign of a new page: its load has finished.
        QObject::connect(&view, &QWebEngineView::loadFinished, navigation.get(), [&navigation](bool ok) {
            if (ok)
                navigation->arrived();
        });
    }
    view.load(QUrl::fromUserInput(QString::fromLocal8Bit(argv[1]), QStringLiteral(".")));
    view.show();
    return application.exec();
}
