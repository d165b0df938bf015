#pragma once

#include <QWidget>

namespace quorant::designer {

// What Qt Designer shows for a QuorantWidget on a form: the control's
// header, heading, browser and footer drawn in place, without a browser
// engine, a panel or its files.
class CataloguePreview : public QWidget {
    Q_OBJECT

public:
    explicit CataloguePreview(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The widget box's picture of the control.
    static QIcon icon();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorant::designer
