// quorant-screengrab FILE.png: writes what the X display shows, the whole
// screen, as the operator sees it. For documentation shots on Xvfb.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorant-screengrab FILE.png\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "quorant-screengrab: cannot grab the screen into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
