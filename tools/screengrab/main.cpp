// quorant-screengrab FILE.png [WIDTHxHEIGHT]: writes what the X display
// shows, as the operator sees it: the whole screen, or its top left part of
// that size. For documentation shots on Xvfb.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList size = argc == 3 ? QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x')) : QStringList();
    if ((argc != 2 && argc != 3) || (argc == 3 && size.size() != 2)) {
        std::fprintf(stderr, "usage: quorant-screengrab FILE.png [WIDTHxHEIGHT]\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const int width = size.isEmpty() ? -1 : size[0].toInt();
    const int height = size.isEmpty() ? -1 : size[1].toInt();
    if (!screen || !screen->grabWindow(0, 0, 0, width, height).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "quorant-screengrab: cannot grab the screen into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
