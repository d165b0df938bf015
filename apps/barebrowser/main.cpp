// quorant-barebrowser: the peer that the viewer is measured against, a
// default QWebEngineView program as an integrator would write it (default
// profile and settings; only what running as root needs). It shows one page
// in a view of the size the viewer gives its browser and reports when the
// page is drawn (see StartupReport), or with --report-idle what it costs
// while it only shows the page (see IdleReport).
//
//   quorant-barebrowser [--report-idle SECONDS] PAGE [WIDTH HEIGHT]

#include "apps/common/idle_report.h"
#include "apps/common/startup_report.h"

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    int idleSeconds = 0;
    if (argc >= 3 && std::strcmp(argv[1], "--report-idle") == 0) {
        idleSeconds = std::atoi(argv[2]);
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    if ((argc != 2 && argc != 4) || idleSeconds < 0) {
        std::fprintf(stderr, "usage: quorant-barebrowser [--report-idle SECONDS] PAGE [WIDTH HEIGHT]\n");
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
    quorant::StartupReport report(view, idleSeconds > 0 ? quorant::StartupReport::KeepRunning
                                                        : quorant::StartupReport::ExitWhenDrawn);
    quorant::IdleReport idle(idleSeconds);
    QObject::connect(&report, &quorant::StartupReport::drawn, &idle, &quorant::IdleReport::start);
    view.load(QUrl::fromUserInput(QString::fromLocal8Bit(argv[1]), QStringLiteral(".")));
    view.show();
    return application.exec();
}
