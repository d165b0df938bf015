// quorant-image-match SHOT REFERENCE X Y: whether SHOT shows REFERENCE at
// X, Y, as far as it lies on SHOT, and black everywhere else (a control
// centred on a screen, cut where the screen is smaller).
// Pixels may differ a little each (scaling, text smoothing), and a few
// may differ wholly (the clock); prints the counts, exit code 0 on a match.

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: quorant-image-match SHOT REFERENCE X Y\n");
        return 2;
    }
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage reference = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const QPoint at(std::atoi(argv[3]), std::atoi(argv[4]));
    const QRect overlap = shot.rect() & QRect(at, reference.size());
    if (shot.isNull() || reference.isNull() || overlap.isEmpty()) {
        std::fprintf(stderr, "quorant-image-match: no image, or the reference does not lie on the shot\n");
        return 2;
    }
    constexpr int Tolerance = 48; // per colour channel
    long differing = 0;
    long litOutside = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb seen = shot.pixel(x, y);
            const QPoint inReference = QPoint(x, y) - at;
            if (!reference.rect().contains(inReference)) {
                litOutside += (qRed(seen) | qGreen(seen) | qBlue(seen)) > 16;
                continue;
            }
            const QRgb wanted = reference.pixel(inReference);
            differing += std::abs(qRed(seen) - qRed(wanted)) > Tolerance ||
                         std::abs(qGreen(seen) - qGreen(wanted)) > Tolerance ||
                         std::abs(qBlue(seen) - qBlue(wanted)) > Tolerance;
        }
    }
    const long inside = static_cast<long>(overlap.width()) * overlap.height();
    std::printf("differing: %ld of %ld pixels; lit outside: %ld\n", differing, inside, litOutside);
    return differing * 100 < inside && litOutside == 0 ? 0 : 1;
}
