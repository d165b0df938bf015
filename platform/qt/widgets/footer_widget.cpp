/*
 * Creates the footer's buttons hidden, passes their clicks on as buttonPressed() with the button's
 * number, and lets callers set label, picture and visibility by that number. The setters look the
 * button up through button(), and for a number out of range they return false and change nothing.
 * Positions and the label font depend on the footer's size, so placeButtons() sets them at each
 * resize.
 */
#include "platform/qt/widgets/footer_widget.h"

#include "host/footer_layout.h"
#include "platform/qt/logging/log_categories.h"
#include "platform/qt/widgets/footer_button_widget.h"
#include "platform/qt/widgets/maker_colours.h"
#include "platform/qt/widgets/picture_file.h"
#include "platform/qt/widgets/screen_pixels.h"

#include <QLinearGradient>
#include <QPainter>

namespace quorant::qt {

FooterWidget::FooterWidget(const QString& picturesFolder, LabelLookup labels, QWidget* parent)
    : QWidget(parent), picturesFolder_(picturesFolder), labels_(std::move(labels))
{
    for (int number = 1; number <= ButtonCount; ++number) {
        // The footer is the parent and deletes the buttons; the array only points to them.
        auto* button = new FooterButtonWidget(this);
        button->setObjectName(QStringLiteral("F%1").arg(number));
        button->hide();
        connect(button, &FooterButtonWidget::clicked, this, [this, number] { emit buttonPressed(number); });
        buttons_[static_cast<std::size_t>(number - 1)] = button;
    }
    if (FooterButtonWidget* exit = button(ExitButton))
        exit->setText(label(QStringLiteral("exit")));
}

FooterButtonWidget* FooterWidget::button(int number) const
{
    if (number < 1 || number > ButtonCount)
        return nullptr;
    // Numbers start at 1 and the array at 0, so button 11 is at index 10.
    return buttons_[static_cast<std::size_t>(number - 1)];
}

bool FooterWidget::setButtonTextIndex(int number, int textIndex)
{
    FooterButtonWidget* target = button(number);
    if (!target)
        return false;
    target->setText(label(QString::number(textIndex)));
    return true;
}

bool FooterWidget::setButtonPicture(int number, const QString& picture)
{
    FooterButtonWidget* target = button(number);
    if (!target)
        return false;
    // With no usable file the face goes blank, yet the call returns true because the button
    // exists. An empty name is a way to clear the face and logs nothing.
    const QString file = pictureFile(picturesFolder_, picture);
    if (file.isEmpty()) {
        // The face stays blank; the log says which file is to blame.
        if (!picture.isEmpty())
            qCWarning(lcPictures, "Quorant: footer button %d: the picture \"%s\" is not inside the pictures folder",
                      number, qPrintable(picture));
        target->setPicture(QPixmap());
    } else {
        // Read at the face's size; a file that cannot be read is named in the log.
        target->setPictureFile(file);
    }
    // Shows the name as it was given, even when the face stayed blank.
    target->setToolTip(picture);
    return true;
}

bool FooterWidget::setButtonActive(int number, bool active)
{
    FooterButtonWidget* target = button(number);
    if (!target)
        return false;
    target->setVisible(active);
    return true;
}

// Calling an empty std::function would throw, so without a lookup each label is empty.
QString FooterWidget::label(const QString& key) const { return labels_ ? labels_(key) : QString(); }

void FooterWidget::resizeEvent(QResizeEvent*) { placeButtons(); }

void FooterWidget::placeButtons()
{
    QFont labelFont = font();
    labelFont.setBold(true);
    labelFont.setPixelSize(
        footer_layout::labelPixelSize(height(), ScreenPixels(*this).length(footer_layout::MinimumLabelPixels)));
    for (int number = 1; number <= ButtonCount; ++number) {
        // Hidden buttons are placed too, so setButtonActive() has only to show them.
        const footer_layout::Box place = footer_layout::buttonBox(number, width(), height());
        button(number)->setFont(labelFont);
        button(number)->setGeometry(place.left, place.top, place.width, place.height);
    }
}

void FooterWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient band(0, 0, 0, height());
    band.setColorAt(0, QColor(47, 102, 144));
    band.setColorAt(1, MakerNavy);
    painter.fillRect(rect(), band);
    painter.fillRect(QRect(0, 0, width(), 2), QColor(200, 209, 219));
}

} // namespace quorant::qt
