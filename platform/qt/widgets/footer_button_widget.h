#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace quorant::qt {

// One button of the footer: its picture as the button's face, its label
// under it. A touch presses it like a click.
class FooterButtonWidget : public QAbstractButton {
    Q_OBJECT

public:
    explicit FooterButtonWidget(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The face from a file, read at the face's size, again when that grows.
    void setPictureFile(const QString& file);
    QPixmap picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The label's line under the face; 0 without a label.
    int labelHeight() const;
    QRect face() const;
    void readPicture();

    QPixmap picture_;
    QString pictureFile_;
    QSize readFor_;
};

} // namespace quorant::qt
