#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace quorant::qt {

// The maker's header: the maker's logo (or, without one, the maker's name)
// at the left and the date and time at the right, on a light band.
class HeaderWidget : public QWidget {
    Q_OBJECT

public:
    HeaderWidget(const QString& logoFile, const QString& makerName, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect logoArea() const;

    QString logoFile_;
    QPixmap logo_;
    QString makerName_;
    QTimer clock_;
};

} // namespace quorant::qt
