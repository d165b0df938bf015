// quorant-screenwatch X Y WIDTH HEIGHT QUIET_MS -- COMMAND [ARGUMENT...]:
// grabs that part of the X screen, runs COMMAND (an input, such as
// xdotool's click), then grabs the part again and again, as fast as the
// X server answers, until it has not changed for QUIET_MS. Prints, in
// milliseconds from just before COMMAND started:
//
//   screen: changed-ms=T settled-ms=T changes=N
//
// changed-ms: the first grab of which a fifth or more of the pixels differ
// from before (another page shown, even in part); settled-ms: the first
// grab that equals the last one. Both -1 when nothing changed.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int GiveUpMilliseconds = 30000;

double fractionChanged(const QImage& before, const QImage& now)
{
    qint64 changed = 0;
    for (int y = 0; y < now.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        for (int x = 0; x < now.width(); ++x)
            changed += (a[x] & 0xffffff) != (b[x] & 0xffffff);
    }
    return static_cast<double>(changed) / (static_cast<double>(now.width()) * now.height());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const qsizetype separator = arguments.indexOf(QStringLiteral("--"));
    if (separator != 6 || separator + 1 >= arguments.size()) {
        std::fprintf(stderr, "usage: quorant-screenwatch X Y WIDTH HEIGHT QUIET_MS -- COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const int x = arguments[1].toInt(), y = arguments[2].toInt();
    const int width = arguments[3].toInt(), height = arguments[4].toInt();
    const qint64 quiet = arguments[5].toLongLong();
    QScreen* screen = QGuiApplication::primaryScreen();
    const auto grab = [&] {
        return screen->grabWindow(0, x, y, width, height).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage before = grab();
    if (before.isNull() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "quorant-screenwatch: cannot grab the screen\n");
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    if (QProcess::execute(arguments[separator + 1], arguments.mid(separator + 2)) != 0) {
        std::fprintf(stderr, "quorant-screenwatch: %s failed\n", qPrintable(arguments[separator + 1]));
        return 1;
    }
    QImage last = before;
    qint64 changedAt = -1, lastChangeAt = -1;
    int changes = 0;
    while (clock.elapsed() < GiveUpMilliseconds) {
        const QImage now = grab();
        const qint64 at = clock.nsecsElapsed();
        if (now != last) {
            ++changes;
            lastChangeAt = at;
            if (changedAt < 0 && fractionChanged(before, now) >= 0.2)
                changedAt = at;
            last = now;
        } else if (lastChangeAt >= 0 && (at - lastChangeAt) / 1000000 >= quiet) {
            break;
        } else if (lastChangeAt < 0 && at / 1000000 >= quiet * 4) {
            break;
        }
    }
    const auto ms = [](qint64 ns) { return ns < 0 ? -1.0 : static_cast<double>(ns) / 1e6; };
    std::printf("screen: changed-ms=%.1f settled-ms=%.1f changes=%d\n", ms(changedAt), ms(lastChangeAt), changes);
    return 0;
}
