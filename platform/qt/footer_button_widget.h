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
    QPixmap picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace quorant::qt
