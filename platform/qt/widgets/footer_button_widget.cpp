/*
 * Draws a button's face, a picture or a blank panel, with an optional label beneath it. A picture
 * given as a pixmap is stretched to the face, while one given as a file is loaded for the face's
 * size and loaded again by resizeEvent() when that size differs. The face's box follows from the
 * widget's size and the label's height.
 */
#include "platform/qt/widgets/footer_button_widget.h"

#include "host/footer_layout.h"
#include "platform/qt/widgets/picture_loader.h"

#include <QPainter>

namespace quorant::qt {

FooterButtonWidget::FooterButtonWidget(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void FooterButtonWidget::setPicture(const QPixmap& picture)
{
    // Without a file name resizeEvent() leaves the given pixmap alone instead of replacing it.
    pictureFile_.clear();
    picture_ = picture;
    update();
}

void FooterButtonWidget::setPictureFile(const QString& file)
{
    pictureFile_ = file;
    picture_ = QPixmap();
    readPicture();
    update();
}

void FooterButtonWidget::readPicture()
{
    if (pictureFile_.isEmpty())
        return;
    // Kept in logical pixels, to compare with face() at the next resize.
    readFor_ = face().size();
    // Before the footer is laid out the face's size is not known yet. In
    // the screen's pixels, which a logical pixel may hold several of.
    picture_ = loadPicture(pictureFile_, readFor_.isEmpty() ? QSize() : readFor_ * devicePixelRatioF());
}

void FooterButtonWidget::resizeEvent(QResizeEvent*)
{
    if (!pictureFile_.isEmpty() && face().size() != readFor_)
        readPicture();
}

int FooterButtonWidget::labelHeight() const { return text().isEmpty() ? 0 : fontMetrics().height(); }

QRect FooterButtonWidget::face() const
{
    const footer_layout::Box face = footer_layout::faceBox(width(), height(), labelHeight());
    return QRect(face.left, face.top, face.width, face.height);
}

void FooterButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int labelHeight = this->labelHeight();
    QRect face = this->face();
    // Pressed, the face sinks by a pixel and darkens.
    if (isDown())
        face.translate(1, 1);
    if (!picture_.isNull()) {
        painter.drawPixmap(face, picture_);
    } else {
        painter.setPen(QColor(138, 151, 165));
        painter.setBrush(QColor(220, 226, 233));
        // The pen draws the right and bottom edges one pixel outside the rectangle, so it is made
        // smaller by one to stay within the face.
        painter.drawRoundedRect(face.adjusted(0, 0, -1, -1), 4, 4);
    }
    // Black at alpha 60 of 255 takes away a little under a quarter of the brightness.
    if (isDown())
        painter.fillRect(face, QColor(0, 0, 0, 60));
    if (labelHeight > 0) {
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, height() - labelHeight, width(), labelHeight), Qt::AlignCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    }
}

} // namespace quorant::qt
