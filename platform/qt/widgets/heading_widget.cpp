/*
 * Paints one line of heading text, shortened with an ellipsis when it is too wide, in a font set
 * by point size or by font class. The setters store their value and ask for a repaint, and
 * paintEvent() derives direction and position from the stored alignment each time.
 */
#include "platform/qt/widgets/heading_widget.h"

#include "platform/qt/widgets/maker_colours.h"

#include <QFontDatabase>
#include <QPainter>
#include <QRegularExpression>

namespace quorant::qt {

namespace {

// Comes to 35 pixels: 26.25 * 96 / 72.
constexpr qreal DesignPointSize = 26.25;

// Points at the design scale, 96 logical pixels an inch, whatever the
// font DPI setting: the heading's text fits the heading at any setting.
int pixelsOf(qreal points) { return std::max(1, qRound(points * 96.0 / 72.0)); }

} // namespace

HeadingWidget::HeadingWidget(const QString& keyText, QWidget* parent)
    : QWidget(parent), points_(DesignPointSize), text_(keyText)
{
    setFont(headingFont(DesignPointSize));
}

QFont HeadingWidget::headingFont(qreal points)
{
    const QString designFamily = QStringLiteral("Lucida Sans Unicode");
    QFont font(QFontDatabase::families().contains(designFamily) ? designFamily : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(pixelsOf(points));
    return font;
}

void HeadingWidget::setText(const QString& text)
{
    // Stopping at an equal text also keeps a receiver of textChanged() that sets the same text
    // again from looping.
    if (text == text_)
        return;
    text_ = text;
    update();
    emit textChanged(text_);
}

void HeadingWidget::setFontPointSize(qreal points)
{
    points_ = points;
    // Changes only the size and keeps the family, unlike setFontClass(), which builds the font
    // anew.
    QFont changed = font();
    changed.setPixelSize(pixelsOf(points));
    setFont(changed);
    update();
}

void HeadingWidget::setFontClass(const QString& fontClass)
{
    fontClass_ = fontClass;
    // "LSU18", in capitals or not, means 18 points and so 24 pixels. Other classes, and "LSU0",
    // are stored but leave the font as it is.
    static const QRegularExpression lsu(QStringLiteral("^LSU([0-9]{1,3})$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = lsu.match(fontClass);
    const int points = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (points > 0) {
        points_ = points;
        setFont(headingFont(points));
        update();
    }
}

bool HeadingWidget::setAlignmentValue(int value)
{
    if (value < 0 || value > MaxAlignment)
        return false;
    alignment_ = value;
    update();
    return true;
}

void HeadingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(MakerNavy);
    painter.setFont(font());
    // Values 0 to 2 read left to right and higher ones right to left, with the remainder giving
    // start, centre or end. So 0 and 5 stand at the left, 2 and 3 at the right, 1 and 4 in the
    // middle.
    const bool rightToLeft = alignment_ > 2;
    const int across = alignment_ % 3;
    const int margin = fontMetrics().averageCharWidth();
    const QRect area = rect().adjusted(margin, 0, -margin, 0);
    Qt::Alignment horizontal = across == 1 ? Qt::AlignHCenter : Qt::AlignLeft;
    if ((across == 0 && rightToLeft) || (across == 2 && !rightToLeft))
        horizontal = Qt::AlignRight;
    // Without AlignAbsolute Qt would swap left and right for right-to-left text and undo the
    // choice above.
    QTextOption option(horizontal | Qt::AlignAbsolute | Qt::AlignVCenter);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    const QString shown = fontMetrics().elidedText(text_, rightToLeft ? Qt::ElideLeft : Qt::ElideRight, area.width());
    painter.drawText(area, shown, option);
}

} // namespace quorant::qt
