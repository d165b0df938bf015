#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

namespace quorant {

// What Qt Designer shows for a QuorantWidget on a form: the control's
// header, heading, browser and footer drawn in place, without a browser
// engine, a panel or its files. Designer knows a widget by its class
// name, so the preview bears the widget's; it lives in this plugin only,
// which never loads libquorant.so.1.
class QuorantWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString headingText READ headingText)
    Q_PROPERTY(QUrl url READ url)
    // The widget's settings that a form sets: Designer writes them into
    // the form, and uic's code gives them to the real widget.
    Q_PROPERTY(QString projectDirectory MEMBER projectDirectory_)
    Q_PROPERTY(QString makerName MEMBER makerName_)
    Q_PROPERTY(QString componentName MEMBER componentName_)
    Q_PROPERTY(bool keepPageOnShow MEMBER keepPageOnShow_)
    Q_PROPERTY(double zoomFactor MEMBER zoomFactor_)

public:
    explicit QuorantWidget(QWidget* parent = nullptr);

    QString headingText() const { return {}; }
    QUrl url() const { return {}; }

    QSize sizeHint() const override;

    // The widget box's picture of the control.
    static QIcon icon();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The real widget's defaults.
    QString projectDirectory_;
    QString makerName_;
    QString componentName_ = QStringLiteral("Quorant");
    bool keepPageOnShow_ = false;
    double zoomFactor_ = 1.0;
};

} // namespace quorant
