#include <quorant/quorant_widget.h>

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QMetaProperty>

#include <QImage>
#include <QPluginLoader>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The plugin as Designer loads it: by its file, through the custom widget
// interface.
TEST(DesignerPluginTest, OffersTheWidgetInTheQuorantGroupAndCreatesAPreview)
{
    QPluginLoader loader(QStringLiteral(QUORANT_DESIGNER_PLUGIN));
    ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
    auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
    ASSERT_NE(plugin, nullptr);

    EXPECT_EQ(plugin->name(), QStringLiteral("quorant::QuorantWidget"));
    EXPECT_EQ(plugin->group(), QStringLiteral("Quorant"));
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("quorant/quorant_widget.h"));
    EXPECT_FALSE(plugin->toolTip().isEmpty());
    EXPECT_FALSE(plugin->icon().isNull());
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_TRUE(plugin->domXml().contains(QStringLiteral("<widget class=\"quorant::QuorantWidget\"")));

    QWidget form;
    QWidget* preview = plugin->createWidget(&form);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->parent(), &form);
    // Designer takes a widget of another class name for a fault.
    EXPECT_STREQ(preview->metaObject()->className(), "quorant::QuorantWidget");
    EXPECT_EQ(preview->sizeHint(), QSize(800, 600));
    preview->resize(preview->sizeHint());
    const QImage picture = preview->grab().toImage();
    // Header, browser and footer are drawn: the picture is not one colour.
    EXPECT_NE(picture.pixel(400, 20), picture.pixel(400, 300));
    EXPECT_NE(picture.pixel(400, 300), picture.pixel(400, 580));
    // No browser engine inside Designer.
    EXPECT_TRUE(preview->findChildren<QWidget*>().isEmpty());
}

// What a form sets in Designer's property editor reaches the real widget
// through uic's code: the preview has the real widget's writable
// properties, with their types and defaults.
TEST(DesignerPluginTest, ThePreviewHasTheWidgetsFormProperties)
{
    QPluginLoader loader(QStringLiteral(QUORANT_DESIGNER_PLUGIN));
    ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
    auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
    ASSERT_NE(plugin, nullptr);
    QWidget form;
    QWidget* preview = plugin->createWidget(&form);
    quorant::QuorantWidget real;

    const QMetaObject& widget = *real.metaObject();
    int compared = 0;
    for (int i = widget.propertyOffset(); i < widget.propertyCount(); ++i) {
        const QMetaProperty property = widget.property(i);
        if (!property.isWritable())
            continue;
        ++compared;
        SCOPED_TRACE(property.name());
        const int shown = preview->metaObject()->indexOfProperty(property.name());
        ASSERT_GE(shown, 0) << "not in Designer";
        EXPECT_EQ(preview->metaObject()->property(shown).metaType(), property.metaType());
        EXPECT_TRUE(preview->metaObject()->property(shown).isWritable());
        EXPECT_EQ(preview->property(property.name()), real.property(property.name())) << "another default";
    }
    EXPECT_EQ(compared, 5);
}

} // namespace
