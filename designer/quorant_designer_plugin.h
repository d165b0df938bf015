#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace quorant::designer {

// Puts quorant::QuorantWidget in Qt Designer's widget box, group
// "Quorant". A form shows a still preview of it; the forms' code, made by
// uic, creates the real widget (<quorant/quorant_widget.h>).
class QuorantDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit QuorantDesignerPlugin(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    QString domXml() const override;
};

} // namespace quorant::designer
