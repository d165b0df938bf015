// quorant-barebrowser: the floor that the viewer is measured against. It
// shows one page in a bare QWebEngineView of the size the viewer gives its
// browser, and reports when the page is drawn (see StartupReport).
//
//   quorant-barebrowser PAGE [WIDTH HEIGHT]

#include "apps/common/startup_report.h"

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: quorant-barebrowser PAGE [WIDTH HEIGHT]\n");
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
    quorant::StartupReport report(view);
    view.load(QUrl::fromUserInput(QString::fromLocal8Bit(argv[1]), QStringLiteral(".")));
    view.show();
    return application.exec();
}
