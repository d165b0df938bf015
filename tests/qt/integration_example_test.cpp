/*
 * Keeps the integration example true in two ways: its text in the document has to equal the source
 * that is built, and the built function has to show the demo catalogue and close its screen on
 * Exit.
 */
#include "tests/qt/integration_example.h"

#include "testing/harness/scratch_folder.h"

#include <quorant/quorant_widget.h>

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Returns what lies between the first marker and the next last marker after it, without either.
// When one is missing the result is empty, which the test rules out for the source before it
// compares.
std::string between(const std::string& text, const std::string& first, const std::string& last)
{
    const auto begin = text.find(first);
    const auto end = text.find(last, begin);
    if (begin == std::string::npos || end == std::string::npos)
        return {};
    return text.substr(begin + first.size(), end - begin - first.size());
}

TEST(IntegrationExampleTest, TheDocumentShowsTheCodeThatIsBuilt)
{
    using quorant::harness::readWhole;
    const std::string built = between(readWhole(QUORANT_SOURCE_DIR "/tests/qt/integration_example.cpp"),
                                      "// example begin\n", "// example end\n");
    const std::string documented = between(readWhole(QUORANT_SOURCE_DIR "/docs/integration.md"), "```cpp\n", "```\n");
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(documented, built);
}

TEST(IntegrationExampleTest, TheExampleShowsTheDemoCatalogueAndTheExitButtonClosesTheScreen)
{
    const quorant::harness::ScratchFolder state;
    // Has to be set before the view is made, so that its state goes to the scratch folder, which
    // is declared first and so outlives the screen.
    qputenv("XDG_STATE_HOME", QByteArray(state.path().c_str()));
    QWidget screen;
    quorant::QuorantWidget* view = addCatalogueView(screen, QStringLiteral(QUORANT_DEMO_DIR));
    screen.show();
    EXPECT_EQ(view->size(), QSize(1024, 768));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view->headingText().startsWith(QStringLiteral("PX-400 Hydraulic Press")); }, 20000))
        << view->headingText().toStdString();
    auto* exit = view->findChild<QWidget*>(QStringLiteral("F11"));
    ASSERT_NE(exit, nullptr);
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_FALSE(screen.isVisible());
}

} // namespace
