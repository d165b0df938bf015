#include "platform/qt/browser/view_notice.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "tests/qt/view_fixture.h"

#include <quorant/quorant_widget.h>

#include <QSignalSpy>

namespace quorant::tests {
namespace {

// The address forms of a part's page that a panel may hand to navigate().
QUrl pageTwoAs(const QString& form)
{
    if (form == QLatin1String("drive path"))
        return QUrl(QStringLiteral("D:\\Documentation\\TM-1\\page2.html"));
    if (form == QLatin1String("drive file URL"))
        return QUrl(QStringLiteral("file:///D:/Documentation/TM-1/page2.html"));
    return QUrl::fromLocalFile(QStringLiteral(QUORANT_TEST_FIXTURES "/install/drives/D/Documentation/TM-1/page2.html"));
}

const QUrl PageTwo = pageTwoAs(QStringLiteral("host file URL"));
const QUrl PageOne =
    QUrl::fromLocalFile(QStringLiteral(QUORANT_TEST_FIXTURES "/install/drives/D/Documentation/TM-1/Start.html"));

// What a slot on pageLoaded sees at the moment of the signal.
struct LoadRecord {
    bool ok;
    QString heading;
    QUrl url;
};

class DeepLinkTest : public ViewFixture {
protected:
    void recordLoads()
    {
        QObject::connect(view_.get(), &QuorantWidget::pageLoaded, [this](bool ok) {
            loads_.push_back({ok, view_->headingText(), view_->url()});
        });
    }
    bool waitForLoads(std::size_t count)
    {
        return waitUntil([&] { return loads_.size() >= count; });
    }

    std::vector<LoadRecord> loads_;
};

struct ArrivalCase {
    const char* name;
    // Before start: made with a parent only, as a form makes it; hidden:
    // started, not yet shown; hidden again: shown, then its tab left.
    enum { BeforeStart, StartedHidden, HiddenAfterShow } when;
    const char* form;
};

void PrintTo(const ArrivalCase& arrival, std::ostream* out) { *out << arrival.name; }

class DeepLinkArrivalTest : public DeepLinkTest, public ::testing::WithParamInterface<ArrivalCase> {};

// An alarm's deep link comes before the catalogue's tab is shown: the show
// opens it in place of the start page, and the signals follow it alone.
TEST_P(DeepLinkArrivalTest, TheNextShowOpensTheLinkInPlaceOfTheStartPage)
{
    const ArrivalCase& arrival = GetParam();
    const QuorantSettings settings = settingsFor(fixtureInstallation(), machine(L"TM-1"));
    if (arrival.when == ArrivalCase::BeforeStart) {
        view_ = std::make_unique<QuorantWidget>();
        view_->setSettings(settings);
    } else {
        create(settings);
    }
    recordLoads();
    if (arrival.when == ArrivalCase::HiddenAfterShow) {
        view_->show();
        ASSERT_TRUE(waitForLoads(1));
        view_->hide();
        loads_.clear();
    }
    QSignalSpy urls(view_.get(), &QuorantWidget::urlChanged);

    view_->navigate(pageTwoAs(QString::fromLatin1(arrival.form)));
    EXPECT_TRUE(urls.isEmpty()) << "nothing opens while hidden";
    view_->show();
    ASSERT_TRUE(waitForLoads(1));
    waitUntil([] { return false; }, 300);
    ASSERT_EQ(loads_.size(), 1u) << "one load: the link's, no start page before it";
    EXPECT_TRUE(loads_[0].ok);
    EXPECT_EQ(loads_[0].heading, QStringLiteral("Page Two"));
    EXPECT_EQ(loads_[0].url, PageTwo);
    ASSERT_FALSE(urls.isEmpty());
    for (const QList<QVariant>& changed : urls)
        EXPECT_EQ(changed.at(0).toUrl(), PageTwo);
    EXPECT_EQ(errorLog(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, DeepLinkArrivalTest,
    ::testing::Values(ArrivalCase{"BeforeStartAsDrivePath", ArrivalCase::BeforeStart, "drive path"},
                      ArrivalCase{"StartedHiddenAsDriveFileUrl", ArrivalCase::StartedHidden, "drive file URL"},
                      ArrivalCase{"HiddenAfterShowAsHostFileUrl", ArrivalCase::HiddenAfterShow, "host file URL"},
                      ArrivalCase{"HiddenAfterShowAsDrivePath", ArrivalCase::HiddenAfterShow, "drive path"}),
    [](const ::testing::TestParamInfo<ArrivalCase>& arrival) { return std::string(arrival.param.name); });

// A visible view takes the control's path at once, as a followed link.
TEST_F(DeepLinkTest, AVisibleViewOpensADrivePathAtOnce)
{
    open(settingsFor(fixtureInstallation(), machine(L"TM-1")));
    recordLoads();
    ASSERT_TRUE(waitForLoads(1));
    view_->navigate(pageTwoAs(QStringLiteral("drive path")));
    ASSERT_TRUE(waitForLoads(2));
    EXPECT_EQ(loads_[1].heading, QStringLiteral("Page Two"));
    EXPECT_EQ(loads_[1].url, PageTwo);
}

// Each re-show returns to the start page unless the panel keeps the
// operator's page; the footer is set up at every show either way.
TEST_F(DeepLinkTest, AReShowGoesToTheStartPageUnlessThePageIsKept)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keepPageOnShow" : "default");
        QuorantSettings settings = settingsFor(fixtureInstallation(), machine(L"TM-1"));
        settings.browser().setKeepPageOnShow(keep);
        loads_.clear();
        open(settings);
        recordLoads();
        ASSERT_TRUE(waitForLoads(1));
        EXPECT_EQ(loads_[0].url, PageOne) << "the first show opens the start page";
        view_->navigate(PageTwo);
        ASSERT_TRUE(waitForLoads(2));

        view_->hide();
        view_->show();
        if (keep) {
            waitUntil([] { return false; }, 500);
            EXPECT_EQ(loads_.size(), 2u) << "nothing loads again";
            EXPECT_EQ(view_->url(), PageTwo);
            EXPECT_TRUE(waitForHeading(QStringLiteral("Page Two")));
        } else {
            ASSERT_TRUE(waitForLoads(3));
            EXPECT_EQ(loads_[2].url, PageOne);
            EXPECT_EQ(loads_[2].heading, QStringLiteral("Page One"));
        }
        clickFooterButton(5);
    }
}

// A slot on pageLoaded reads the page's name from the heading, for pages
// that load and for the panel's own pages alike, load after load.
TEST_F(DeepLinkTest, PageLoadedComesOnceTheHeadingNamesThePage)
{
    open(settingsFor(fixtureInstallation(), machine(L"TM-1")));
    recordLoads();
    ASSERT_TRUE(waitForLoads(1));
    const QUrl missing = pageTwoAs(QStringLiteral("host file URL")).resolved(QUrl(QStringLiteral("missing.html")));
    const struct {
        QUrl address;
        bool ok;
        const char* heading;
    } steps[] = {{PageTwo, true, "Page Two"}, {PageOne, true, "Page One"}, {missing, false, "Page not found"}};
    for (int round = 0; round < 10; ++round) {
        for (const auto& step : steps) {
            const std::size_t before = loads_.size();
            view_->navigate(step.address);
            ASSERT_TRUE(waitForLoads(before + 1)) << step.heading;
            EXPECT_EQ(loads_.back().ok, step.ok) << step.heading;
            EXPECT_EQ(loads_.back().heading, QString::fromLatin1(step.heading));
            EXPECT_EQ(loads_.back().url, step.address) << "the asked address, also on a panel page";
        }
    }
}

// A refused deep link behaves as a refused link: the page stays, the
// notice says why, the report names the address, and nothing loads.
TEST_F(DeepLinkTest, ARefusedNavigateKeepsThePageAndShowsTheNotice)
{
    open(settingsFor(fixtureInstallation(), machine(L"TM-1")));
    recordLoads();
    ASSERT_TRUE(waitForLoads(1));
    view_->navigate(QUrl(QStringLiteral("file:///etc/passwd")));
    waitUntil([] { return false; }, 500);
    EXPECT_EQ(loads_.size(), 1u);
    EXPECT_EQ(view_->url(), PageOne);
    EXPECT_EQ(view_->headingText(), QStringLiteral("Page One"));
    EXPECT_TRUE(parts().browser()->viewNotice()->isVisible());
    EXPECT_NE(errorLog().find("Address refused: file:///etc/passwd"), std::string::npos) << errorLog();
}

// A path on a drive the panel lacks gets its panel page, which stands for
// the address asked for.
TEST_F(DeepLinkTest, APathOnADriveThePanelLacksShowsItsPanelPage)
{
    open(settingsFor(fixtureInstallation(), machine(L"TM-1")));
    recordLoads();
    ASSERT_TRUE(waitForLoads(1));
    const QUrl asked(QStringLiteral("X:\\Manuals\\pump.html"));
    view_->navigate(asked);
    ASSERT_TRUE(waitForLoads(2));
    EXPECT_FALSE(loads_[1].ok);
    EXPECT_EQ(loads_[1].url, asked);
    EXPECT_NE(view_->url().scheme(), QStringLiteral("data"));
}

// The view's own buttons, as an integrator's toolbar drives it: the
// footer's commands, a load's start, and home to the start page.
TEST_F(DeepLinkTest, TheSlotsDriveTheBrowserAsTheFooterDoes)
{
    open(settingsFor(fixtureInstallation(), machine(L"TM-1")));
    recordLoads();
    QSignalSpy started(view_.get(), &QuorantWidget::loadStarted);
    QSignalSpy buttons(view_.get(), &QuorantWidget::footerButtonPressed);
    ASSERT_TRUE(waitForLoads(1));
    EXPECT_GE(started.count(), 1);
    view_->navigate(PageTwo);
    ASSERT_TRUE(waitForLoads(2));
    view_->back();
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page One")));
    view_->forward();
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page Two")));
    const std::size_t before = loads_.size();
    view_->reload();
    ASSERT_TRUE(waitForLoads(before + 1));
    EXPECT_EQ(loads_.back().heading, QStringLiteral("Page Two"));
    view_->home();
    ASSERT_TRUE(waitForLoads(before + 2));
    EXPECT_EQ(loads_.back().url, PageOne);
    EXPECT_EQ(loads_.back().heading, QStringLiteral("Page One"));
    view_->stop();
    EXPECT_TRUE(buttons.isEmpty()) << "the slots are no footer presses";
    EXPECT_EQ(errorLog(), "");

    const QMetaEnum footer = QMetaEnum::fromType<QuorantWidget::FooterButton>();
    EXPECT_EQ(footer.keyToValue("Back"), 5);
    EXPECT_EQ(footer.keyToValue("Refresh"), 8);
    EXPECT_EQ(footer.keyToValue("Exit"), QuorantWidget::ExitButton);
}

} // namespace
} // namespace quorant::tests
