/*
 * Opens the view at three panel resolutions and checks the pixel geometry of its parts, the
 * heading and footer fonts, and that an outside resize does not stick. The table holds the
 * expected numbers, and one loop runs every check on a fresh view for each row.
 */
#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/widgets/footer_button_widget.h"
#include "platform/qt/widgets/footer_widget.h"
#include "platform/qt/widgets/header_widget.h"
#include "platform/qt/widgets/heading_widget.h"
#include "tests/qt/view_fixture.h"

#include <QTest>

namespace quorant::tests {

using namespace qt;
namespace {

using LayoutTest = ViewFixture;

// At 96 dots per inch (15 twips per pixel), the offscreen screen's.
TEST_F(LayoutTest, TheChildrenStandWhereTheTwipsSay)
{
    // The rows keep rounding visible: at 1280 the browser ends at 149 + 764 = 913 and the footer
    // starts at 916, while at 800 the header ends at 61 and the heading already starts at 60.
    const struct {
        int resolution;
        QSize control;
        QRect header, heading, browser, footer;
        int headingPoints;
        int footerLabelPixels;
    } cases[] = {
        {1280, {1280, 1024}, {0, 0, 1280, 104}, {0, 104, 1280, 45}, {0, 149, 1280, 764}, {0, 916, 1280, 108}, 26, 15},
        {1024, {1024, 768}, {0, 0, 1024, 78}, {0, 78, 1024, 34}, {0, 112, 1024, 573}, {0, 687, 1024, 81}, 19, 12},
        {800, {800, 600}, {0, 0, 800, 61}, {0, 60, 800, 26}, {0, 87, 800, 448}, {0, 537, 800, 63}, 15, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resolution);
        open(settingsFor(fixtureInstallation(), machine(L"TM-1", c.resolution)));
        EXPECT_EQ(view_->size(), c.control);
        EXPECT_EQ(parts().header()->geometry(), c.header);
        EXPECT_EQ(parts().heading()->geometry(), c.heading);
        EXPECT_EQ(parts().browser()->geometry(), c.browser);
        EXPECT_EQ(parts().footer()->geometry(), c.footer);
        EXPECT_EQ(parts().heading()->fontClass(), QStringLiteral("LSU%1").arg(c.headingPoints));
        EXPECT_EQ(parts().heading()->fontPointSize(), c.headingPoints);
        // 26 points give 34.67, so 35 pixels; 19 give 25 and 15 give 20.
        EXPECT_EQ(parts().heading()->font().pixelSize(), qRound(c.headingPoints * 96.0 / 72.0))
            << "points at 96 logical pixels an inch, whatever the font DPI";
        EXPECT_TRUE(parts().heading()->font().bold());
        for (int button = 1; button <= qt::FooterWidget::ButtonCount; ++button)
            EXPECT_EQ(parts().footer()->button(button)->font().pixelSize(), c.footerLabelPixels) << button;
        // The label fits under the picture.
        const qt::FooterButtonWidget& exit = *parts().footer()->button(qt::FooterWidget::ExitButton);
        // The text may take up to about half of the button's height.
        EXPECT_GE(exit.height() - exit.fontMetrics().height(), exit.height() / 2);

        // The control keeps its size, whatever the container asks for.
        view_->resize(640, 480);
        // Runs the event loop, so that a resize or layout still pending takes effect before the
        // size is read.
        QTest::qWait(10);
        EXPECT_EQ(view_->size(), c.control);
        // Drops this view before the next row opens its own.
        view_.reset();
    }
}

} // namespace
} // namespace quorant::tests
