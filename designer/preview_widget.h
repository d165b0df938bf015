#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

namespace quorant {

// What Qt Designer shows for a QuorantWidget on a form: the control's
// header, heading, browser and footer drawn in place, without a browser
// engine, a panel or its files. Designer knows a widget by its class
// name, so the preview bears the widget's; it lives in this plugin only,
// which never loads Quorant.so.
class QuorantWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString headingText READ headingText)
    Q_PROPERTY(QUrl url READ url)

public:
    explicit QuorantWidget(QWidget* parent = nullptr);

    QString headingText() const { return {}; }
    QUrl url() const { return {}; }

    QSize sizeHint() const override;

    // The widget box's picture of the control.
    static QIcon icon();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorant
