/*
 * Answers Qt Designer's questions about one custom widget with fixed texts and builds the object
 * that is put on a form. No state is kept, so the calls may come in any order. The class name
 * stands in both name() and domXml(), and the header path in both includeFile() and domXml(); a
 * change to one literal must be made to its twin.
 */
#include "designer/quorant_designer_plugin.h"

#include "designer/preview_widget.h"

#include <QIcon>

namespace quorant::designer {

QuorantDesignerPlugin::QuorantDesignerPlugin(QObject* parent) : QObject(parent) {}

QString QuorantDesignerPlugin::name() const { return QStringLiteral("quorant::QuorantWidget"); }

QString QuorantDesignerPlugin::group() const { return QStringLiteral("Quorant"); }

QString QuorantDesignerPlugin::toolTip() const
{
    return QStringLiteral("Quorant catalogue view: the machine's spare-parts catalogue with header and footer");
}

QString QuorantDesignerPlugin::whatsThis() const
{
    return QStringLiteral("The catalogue view of an operator panel: the maker's header, a heading, the machine's "
                          "HTML catalogue and the maker's footer buttons. Give it its settings with "
                          "setSettings() before the form is shown.");
}

QString QuorantDesignerPlugin::includeFile() const { return QStringLiteral("quorant/quorant_widget.h"); }

QIcon QuorantDesignerPlugin::icon() const { return QuorantWidget::icon(); }

bool QuorantDesignerPlugin::isContainer() const { return false; }

// The parent owns the new widget through Qt's object tree; with a null parent the caller has to
// delete it.
QWidget* QuorantDesignerPlugin::createWidget(QWidget* parent) { return new QuorantWidget(parent); }

QString QuorantDesignerPlugin::domXml() const
{
    return QStringLiteral(R"(<ui language="c++">
 <widget class="quorant::QuorantWidget" name="catalogueView">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>800</width><height>600</height></rect>
  </property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>quorant::QuorantWidget</class>
   <extends>QWidget</extends>
   <header location="global">quorant/quorant_widget.h</header>
  </customwidget>
 </customwidgets>
</ui>
)");
}

} // namespace quorant::designer
