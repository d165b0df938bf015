// A frame the page asks for reaches the screen at the GUI thread's next
// pause instead of after the view's batching delay, and a page that
// animates keeps the batching.

#include "platform/qt/browser/prompt_frames.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace quorant::tests {
namespace {

// The view's batching delay, with room for a loaded machine: an iteration
// of the event loop that took longer may have drawn the frame by the
// batching itself, and says nothing.
constexpr qint64 BatchingMilliseconds = 5;

class PromptFramesTest : public ::testing::Test {
protected:
    // Drawn as on a panel without a GPU, as the engine's view is there.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        view_.resize(200, 100);
        page_ = new QQuickWidget(&view_);
        page_->resize(200, 100);
        new qt::PromptFrames(view_);
        view_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
        QObject::connect(page_->quickWindow(), &QQuickWindow::afterRendering, page_, [this] { ++frames_; });
        // The frames of showing the view, and time enough after them.
        QTest::qWait(300);
    }

    // Asks for a frame and runs the event loop once, to its next pause and
    // the event that ends it: the frames drawn, or -1 where the loop took
    // as long as the batching.
    int askForAFrame()
    {
        const int before = frames_;
        QElapsedTimer iteration;
        iteration.start();
        page_->quickWindow()->update();
        QTimer::singleShot(0, page_, [] {});
        QEventLoop().processEvents(QEventLoop::WaitForMoreEvents);
        return iteration.elapsed() >= BatchingMilliseconds ? -1 : frames_ - before;
    }

    QWidget view_;
    QQuickWidget* page_ = nullptr;
    int frames_ = 0;
};

TEST_F(PromptFramesTest, AFrameAfterAStillSpellIsDrawnAtTheNextPause)
{
    int drawn = -1;
    for (int attempt = 0; attempt < 5 && drawn < 0; ++attempt) {
        drawn = askForAFrame();
        QTest::qWait(300);
    }
    EXPECT_EQ(drawn, 1);
}

TEST_F(PromptFramesTest, AThirdFrameWithinATenthOfASecondWaitsForTheBatching)
{
    int third = -1;
    for (int attempt = 0; attempt < 5 && third < 0; ++attempt) {
        askForAFrame();
        QTest::qWait(20);
        askForAFrame();
        QTest::qWait(20);
        third = askForAFrame();
        QTest::qWait(300);
    }
    EXPECT_EQ(third, 0);
    // Drawn all the same, by the batching.
    const int before = frames_;
    page_->quickWindow()->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames_ > before; }, 1000));
}

} // namespace
} // namespace quorant::tests
