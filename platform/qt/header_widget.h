#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace quorant::qt {

// The maker's header: the maker's logo (or, without one, the maker's name)
// at the left and the date and time (hours and minutes) at the right, on a
// light band.
class HeaderWidget : public QWidget {
    Q_OBJECT

public:
    HeaderWidget(const QString& logoFile, const QString& makerName, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect logoArea() const;
    // Where the time and the date stand.
    QRect clockArea() const;
    // Redraws the clock when the minute changes, and only the clock: each
    // redraw of the window composes it again with the web view in it.
    void tick();
    void waitForNextMinute();

    QString logoFile_;
    QPixmap logo_;
    QString makerName_;
    QTimer clock_;
};

} // namespace quorant::qt
