#include "host/process_variable_names.h"
#include "platform/qt/component_module.h"
#include "tests/qt/view_fixture.h"

namespace quorant::tests {
namespace {

using ComponentModuleTest = ViewFixture;

// The first widget's services hold while any widget lives; once the last
// one is gone, the next widget loads the component anew with its own.
TEST_F(ComponentModuleTest, AllWidgetsShareOneModuleWhileAnyLives)
{
    auto first = machine(L"TM-1");
    auto second = machine(L"TM-1");
    auto third = machine(L"TM-1");
    create(servicesFor(fixtureInstallation(), first));
    std::shared_ptr<ComponentModule> loaded = ComponentModule::acquire({});
    auto sharing = std::make_unique<QuorantWidget>(servicesFor(fixtureInstallation(), second));
    EXPECT_EQ(ComponentModule::acquire({}), loaded);
    EXPECT_FALSE(second->value(processvar::OcxName)) << "the module's variables are the first widget's";
    EXPECT_EQ(first->value(processvar::OcxName), Variant::string(L"Quorant"));

    sharing.reset();
    view_.reset();
    EXPECT_EQ(ComponentModule::acquire({}), loaded) << "still held here";
    const std::weak_ptr<ComponentModule> released = loaded;
    loaded.reset();
    EXPECT_TRUE(released.expired());

    create(servicesFor(fixtureInstallation(), third));
    EXPECT_EQ(third->value(processvar::OcxName), Variant::string(L"Quorant"));
}

} // namespace
} // namespace quorant::tests
