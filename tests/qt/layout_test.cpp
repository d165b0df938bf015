#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/widgets/footer_button_widget.h"
#include "platform/qt/widgets/footer_widget.h"
#include "platform/qt/widgets/header_widget.h"
#include "platform/qt/widgets/heading_widget.h"
#include "platform/qt/widgets/screen_pixels.h"
#include "tests/qt/view_fixture.h"

#include <QTest>

namespace quorant::tests {

using namespace qt;
namespace {

using LayoutTest = ViewFixture;

// At 96 dots per inch (15 twips per pixel), the offscreen screen's.
TEST_F(LayoutTest, TheChildrenStandWhereTheTwipsSay)
{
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
        EXPECT_EQ(parts().heading()->font().pixelSize(), qRound(c.headingPoints * 96.0 / 72.0))
            << "points at 96 logical pixels an inch, whatever the font DPI";
        EXPECT_TRUE(parts().heading()->font().bold());
        for (int button = 1; button <= qt::FooterWidget::ButtonCount; ++button)
            EXPECT_EQ(parts().footer()->button(button)->font().pixelSize(), c.footerLabelPixels) << button;
        // The label fits under the picture.
        const qt::FooterButtonWidget& exit = *parts().footer()->button(qt::FooterWidget::ExitButton);
        EXPECT_GE(exit.height() - exit.fontMetrics().height(), exit.height() / 2);

        // The control keeps its size, whatever the container asks for.
        view_->resize(640, 480);
        QTest::qWait(10);
        EXPECT_EQ(view_->size(), c.control);
        view_.reset();
    }
}

// At the scale the test runs at: ctest runs this again with
// QT_SCALE_FACTOR 1.25, 1.5 and 2 and with QT_FONT_DPI 144, where a logical
// pixel is more than one of the screen's.
TEST_F(LayoutTest, TheControlCoversTheScreenPixelsTheResolutionNamesAtAnyScale)
{
    const struct {
        int resolution;
        QSize screen;
        int headingPixels;
    } cases[] = {{1280, {1280, 1024}, 35}, {1024, {1024, 768}, 25}, {800, {800, 600}, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resolution);
        open(settingsFor(fixtureInstallation(), machine(L"TM-1", c.resolution)));
        const qreal ratio = view_->devicePixelRatioF();
        SCOPED_TRACE(ratio);
        const QRect control = inScreenPixels(*view_);
        // Whole logical pixels at a ratio such as 1.5 land within one of
        // the screen's pixels, never beyond the screen.
        EXPECT_LE(control.width(), c.screen.width());
        EXPECT_LE(control.height(), c.screen.height());
        EXPECT_GE(control.width(), c.screen.width() - 1);
        EXPECT_GE(control.height(), c.screen.height() - 1);
        const QWidget& footer = *parts().footer();
        EXPECT_EQ(footer.geometry().bottom(), view_->rect().bottom()) << "the footer ends at the control's bottom";
        EXPECT_EQ(footer.geometry().right(), view_->rect().right());
        const QWidget& exit = *parts().footer()->button(qt::FooterWidget::ExitButton);
        EXPECT_TRUE(exit.isVisible());
        EXPECT_TRUE(control.contains(inScreenPixels(exit))) << "Exit lies on the control";
        const HeadingWidget& heading = *parts().heading();
        EXPECT_NEAR(heading.font().pixelSize() * ratio, c.headingPixels, ratio) << "in the screen's pixels";
        EXPECT_LE(heading.fontMetrics().height(), heading.height()) << "the heading's text fits it";
        EXPECT_DOUBLE_EQ(parts().browser()->zoomFactor() * ratio, 1.0) << "a CSS pixel is a screen pixel";
        view_.reset();
    }
}

TEST(ScreenPixelsTest, LogicalPixelsOfScreenPixels)
{
    QWidget widget;
    const ScreenPixels pixels(widget);
    const qreal ratio = widget.devicePixelRatioF();
    for (int screen : {0, 1, 3, 56, 104, 149, 600, 819, 916, 1023, 1024, 1280}) {
        SCOPED_TRACE(screen);
        const int edge = pixels.edge(screen);
        EXPECT_LE(edge * ratio, screen + 1e-9) << "never beyond the screen's pixel";
        EXPECT_GT((edge + 1) * ratio, screen) << "the last logical pixel before it";
        EXPECT_NEAR(pixels.length(screen), screen / ratio, 0.5 + 1e-9);
    }
    const ScreenPixels doubled(2.0);
    EXPECT_EQ(doubled.length(1), 1) << "a line stays a line";
    EXPECT_EQ(doubled.style(QStringLiteral("QLabel{font-size:22px;border:3px solid #c8d1db;margin:0px}")),
              QStringLiteral("QLabel{font-size:11px;border:2px solid #c8d1db;margin:0px}"));
}

} // namespace
} // namespace quorant::tests
