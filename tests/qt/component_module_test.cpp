#include "component/component_module.h"
#include "component/settings_defaults.h"
#include "tests/qt/view_fixture.h"

#include <quorant/process_variable_names.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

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
    EXPECT_EQ(panel.processVariables->value(processvar::OcxName), Variant::string(L"Quorant"));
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

} // namespace
} // namespace quorant::tests
