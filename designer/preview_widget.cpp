/*
 * Draws a still picture of the control for the form editor. paintControl does all the drawing,
 * both for the widget itself, at whatever size it has, and for the small icon, which leaves out
 * the texts. It gets the places of the parts from bandsOf, which scales the design form's measures
 * to the given area, so nothing is stored between paints.
 */
#include "designer/preview_widget.h"

#include "host/design.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace quorant {

namespace {

// The control at the smallest panel resolution, 800 x 600, so that a form
// shows it whole.
constexpr QSize PreviewSize(800, 600);

const QColor Surface(0xC0, 0xC0, 0xC0);
const QColor Ink(0x1D, 0x3B, 0x5C);

// The parts' places as fractions of the control: the design form's
// header, heading and footer, and the browser between heading and footer,
// where the control lays it out.
struct Bands {
    QRect header, heading, browser, footer;
};

// Width and height have separate factors, so an area of other proportions stretches the parts
// instead of leaving a margin. The area's own offset is added last, which lets the icon draw
// inset.
QRect scaled(const design::Extent& extent, const QRect& area)
{
    const double x = area.width() / double(design::FormWidth);
    const double y = area.height() / double(design::FormHeight);
    return QRect(area.left() + qRound(extent.Left * x), area.top() + qRound(extent.Top * y), qRound(extent.Width * x),
                 qRound(extent.Height * y));
}

Bands bandsOf(const QRect& area)
{
    const QRect header = scaled(design::Header, area);
    const QRect heading = scaled(design::Heading, area);
    const QRect footer = scaled(design::Footer, area);
    // QRect::bottom() is the last row inside the rectangle, hence the corrections by 1: with
    // heading.bottom() 99 and footer.top() 540 the browser starts at row 100 and is 440 high,
    // ending at 539.
    const QRect browser(area.left(), heading.bottom() + 1, area.width(), footer.top() - heading.bottom() - 1);
    return {header, heading, browser, footer};
}

void paintControl(QPainter& painter, const QRect& area, bool withTexts)
{
    const Bands bands = bandsOf(area);
    painter.fillRect(area, Surface);
    painter.fillRect(bands.header, Ink);
    painter.fillRect(bands.browser, Qt::white);
    painter.setPen(QPen(Ink.lighter(160), 1));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is shrunk
    // by 1 to keep the frame within the band.
    painter.drawRect(bands.browser.adjusted(0, 0, -1, -1));
    painter.fillRect(bands.footer, Surface.darker(115));

    // The footer's buttons 1 to 10 from the left, the exit button at the
    // right edge.
    const int slot = bands.footer.width() / 12;
    // The smaller limit wins so that the square face fits both its slot and the footer's height.
    const int side = qMin(slot - 4, bands.footer.height() - 6);
    for (int button = 1; button <= 11; ++button) {
        // With a footer 800 wide from 0, a slot is 66: button 1 starts at 2, button 10 at 596 and
        // the exit button at 735, leaving a gap of about one slot before it.
        const int left = button == 11 ? bands.footer.right() - slot + 2 : bands.footer.left() + (button - 1) * slot + 2;
        const QRect face(left, bands.footer.top() + (bands.footer.height() - side) / 2, side, side);
        painter.fillRect(face, button == 11 ? QColor(0xA0, 0x30, 0x30) : Surface.lighter(110));
        painter.setPen(Ink);
        painter.drawRect(face.adjusted(0, 0, -1, -1));
        if (withTexts)
            painter.drawText(face, Qt::AlignCenter, QString::number(button));
    }
    if (!withTexts)
        return;
    // Bold is set only now, after the button numbers, and taken back before the browser's text.
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(bands.header.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Maker's header"));
    painter.setPen(Ink);
    painter.drawText(bands.heading, Qt::AlignCenter, QStringLiteral("Catalogue heading"));
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(bands.browser, Qt::AlignCenter,
                     QStringLiteral("Quorant catalogue view\nThe machine's catalogue appears here when the "
                                    "panel runs."));
}

} // namespace

QuorantWidget::QuorantWidget(QWidget* parent) : QWidget(parent)
{
    setToolTip(QStringLiteral("Quorant catalogue view (preview)"));
}

QSize QuorantWidget::sizeHint() const { return PreviewSize; }

QIcon QuorantWidget::icon()
{
    QPixmap picture(32, 32);
    // A new pixmap's content is undefined, and the margins around the drawing are never painted.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintControl(painter, picture.rect().adjusted(2, 4, -2, -4), false);
    return QIcon(picture);
}

void QuorantWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintControl(painter, rect(), true);
}

} // namespace quorant
