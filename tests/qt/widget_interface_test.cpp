#include "tests/qt/view_fixture.h"

#include <quorant/quorant_widget.h>

#include <QSignalSpy>
#include <QTest>

namespace quorant::tests {
namespace {

class WidgetInterfaceTest : public ViewFixture {
protected:
    static QUrl fixturePage(const QString& name)
    {
        return QUrl::fromLocalFile(fixtureInstallation() + QStringLiteral("/drives/D/Documentation/TM-1/") + name);
    }
};

// As a Designer form makes it: the widget waits for its settings and
// starts at its first show; after that the settings hold.
TEST_F(WidgetInterfaceTest, AWidgetMadeWithAParentStartsAtItsFirstShowWithItsSettings)
{
    QWidget form;
    auto* view = new QuorantWidget(&form);
    EXPECT_FALSE(view->isStarted());
    EXPECT_EQ(view->headingText(), QString());
    auto variables = machine(L"TM-1");
    EXPECT_TRUE(view->setSettings(settingsFor(fixtureInstallation(), variables)));
    EXPECT_FALSE(variables->value(L"Ch-1.intern<.ocxname>")) << "not started before the show";

    QSignalSpy headings(view, &QuorantWidget::headingChanged);
    QSignalSpy loads(view, &QuorantWidget::pageLoaded);
    form.show();
    EXPECT_TRUE(view->isStarted());
    EXPECT_EQ(variables->value(L"Ch-1.intern<.ocxname>"), Variant::string(L"Quorant"));
    ASSERT_TRUE(waitUntil([&] { return loads.count() == 1; }));
    EXPECT_EQ(loads.at(0).at(0).toBool(), true);
    EXPECT_EQ(view->headingText(), QStringLiteral("Page One")) << "the page's name when it reports the load";
    EXPECT_EQ(view->url(), fixturePage(QStringLiteral("Start.html")));
    ASSERT_FALSE(headings.isEmpty());
    EXPECT_EQ(headings.first().at(0).toString(), QStringLiteral("... .. ."));
    EXPECT_EQ(headings.last().at(0).toString(), QStringLiteral("Page One"));
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("WebBrowser"))->isVisible());

    EXPECT_FALSE(view->setSettings(settingsFor(fixtureInstallation(), machine(L"OTHER"))));
    EXPECT_EQ(view->settings().processVariables(), variables);
}

// A deep link from the panel goes where a followed link would: the
// browser's history grows and the heading names the page.
TEST_F(WidgetInterfaceTest, NavigateOpensAPageAsAFollowedLink)
{
    open(settingsFor(fixtureInstallation(), machine(L"TM-1")));
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page One")));
    QSignalSpy urls(view_.get(), &QuorantWidget::urlChanged);
    QSignalSpy loads(view_.get(), &QuorantWidget::pageLoaded);

    view_->navigate(fixturePage(QStringLiteral("page2.html")));
    ASSERT_TRUE(waitUntil([&] { return loads.count() == 1; }));
    EXPECT_TRUE(loads.at(0).at(0).toBool());
    EXPECT_EQ(view_->headingText(), QStringLiteral("Page Two"));
    ASSERT_FALSE(urls.isEmpty());
    EXPECT_EQ(urls.last().at(0).toUrl(), fixturePage(QStringLiteral("page2.html")));

    clickFooterButton(5);
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page One"))) << "back to the page before the link";
    EXPECT_EQ(errorLog(), "");
}

// The page could not be shown: the browser's own page for a machine
// without a catalogue, the engine's for a file that is not there.
TEST_F(WidgetInterfaceTest, PageLoadedSaysWhenThePageCouldNotBeShown)
{
    open(settingsFor(fixtureInstallation(), machine(L"NO-SUCH-MACHINE")));
    QSignalSpy loads(view_.get(), &QuorantWidget::pageLoaded);
    ASSERT_TRUE(waitUntil([&] { return loads.count() == 1; }));
    EXPECT_FALSE(loads.at(0).at(0).toBool());
    EXPECT_EQ(view_->headingText(), QStringLiteral("No catalogue page"));

    view_->navigate(fixturePage(QStringLiteral("missing.html")));
    ASSERT_TRUE(waitUntil([&] { return loads.count() == 2; }));
    EXPECT_FALSE(loads.at(1).at(0).toBool());
}

} // namespace
} // namespace quorant::tests
