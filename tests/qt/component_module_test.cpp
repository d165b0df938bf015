#include "component/component_module.h"
#include "component/settings_defaults.h"
#include "tests/qt/view_fixture.h"

#include <quorant/process_variable_names.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <filesystem>

namespace quorant::tests {
namespace {

using ComponentModuleTest = ViewFixture;

// Widgets of one panel (the same variables, error log, project and
// drives) share one module while any of them lives; once the last one is
// gone, the next widget loads the component anew.
TEST_F(ComponentModuleTest, WidgetsOfOnePanelShareOneModuleWhileAnyLives)
{
    const QuorantSettings panel = withDefaults(settingsFor(fixtureInstallation(), machine(L"TM-1")));
    create(panel);
    std::shared_ptr<ComponentModule> loaded = ComponentModule::acquire(panel);
    auto sharing = std::make_unique<QuorantWidget>(panel);
    EXPECT_EQ(ComponentModule::acquire(panel), loaded);

    sharing.reset();
    view_.reset();
    EXPECT_EQ(ComponentModule::acquire(panel), loaded) << "still held here";
    const std::weak_ptr<ComponentModule> released = loaded;
    loaded.reset();
    EXPECT_TRUE(released.expired());

    create(panel);
    EXPECT_NE(ComponentModule::acquire(panel), nullptr);
    EXPECT_EQ(panel.processVariables()->value(processvar::OcxName), Variant::string(L"Quorant"));
}

// Switching machines the usual Qt ways: the new widget shows the new
// machine whether the old one is already gone or still waits for its
// deleteLater.
TEST_F(ComponentModuleTest, ANewWidgetShowsTheNewMachineHoweverTheOldOneGoes)
{
    for (const bool deleteLater : {false, true}) {
        SCOPED_TRACE(deleteLater ? "deleteLater, then create" : "destroy, then create");
        open(settingsFor(demoInstallation(), machine(L"RT-250")));
        QPointer<QuorantWidget> old(view_.release());
        if (deleteLater)
            old->deleteLater();
        else
            delete old;

        auto second = machine(L"PX-400");
        open(settingsFor(demoInstallation(), second));
        EXPECT_EQ(second->value(processvar::OcxName), Variant::string(L"Quorant")) << "the new machine's variables";
        EXPECT_EQ(parts().control().members().MachineDesignation, L"PX-400");
        EXPECT_TRUE(waitUntil([&] { return view_->headingText().startsWith(QStringLiteral("PX-400")); }))
            << view_->headingText().toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(old.isNull());
        view_.reset();
    }
}

// Two catalogue views of one panel under two names are two components:
// each reads its own INI file (Name\Name.ini) and writes its own name.
TEST_F(ComponentModuleTest, ViewsOfTwoNamesReadTheirOwnIniFiles)
{
    const std::filesystem::path fixture = QUORANT_TEST_FIXTURES "/install/panel";
    const std::filesystem::path project = scratch_.folder("panel");
    std::filesystem::copy(fixture, project, std::filesystem::copy_options::recursive);
    // Katalog's machine 1 has the back button only.
    scratch_.write("panel/Katalog/Katalog.ini", "[Machine1]\nF5=TRUE\n[Footer]\nF5=Footer\\F_Back.gif\n");

    const auto variables = machine(L"TM-1");
    QuorantSettings quorant = settingsFor(fixtureInstallation(), variables);
    quorant.setProjectDirectory(QString::fromStdString(project.string()));
    QuorantSettings katalog = quorant;
    katalog.setComponentName(QStringLiteral("Katalog"));

    open(quorant);
    EXPECT_EQ(variables->value(processvar::OcxName), Variant::string(L"Quorant"));
    auto renamed = std::make_unique<QuorantWidget>(katalog);
    renamed->show();
    // Its show comes once its window is on the screen.
    ASSERT_TRUE(waitUntil([&] { return !QuorantWidgetPrivate::get(*renamed).showPending; }));
    EXPECT_EQ(variables->value(processvar::OcxName), Variant::string(L"Katalog"));
    EXPECT_EQ(renamed->componentName(), QStringLiteral("Katalog"));
    EXPECT_NE(ComponentModule::acquire(withDefaults(quorant)), ComponentModule::acquire(withDefaults(katalog)));

    const auto shownButtons = [](QuorantWidget& view) {
        QStringList shown;
        for (int number = 1; number <= 10; ++number) {
            auto* button = view.findChild<QWidget*>(QStringLiteral("F%1").arg(number));
            if (button && button->isVisible())
                shown << button->objectName();
        }
        return shown.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(shownButtons(*view_), "F5 F6 F7 F8") << "F4=TRUE with a blank is no TRUE";
    EXPECT_EQ(shownButtons(*renamed), "F5");
    EXPECT_EQ(errorLog(), "");
}

} // namespace
} // namespace quorant::tests
