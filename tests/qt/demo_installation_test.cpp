/*
 * Opens the catalogue view on the demo installation with machine variables read from JSON files,
 * and checks what the control, footer and heading make of them. A variables file becomes a store,
 * the settings carry that store into the view, and the checks read the finished parts back. The
 * first test gives both machines a view of their own in turn; the second changes the resolution
 * before the view opens, as the sizes are checked right after opening.
 */
#include "control/quorant.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/widgets/footer_button_widget.h"
#include "platform/qt/widgets/footer_widget.h"
#include "platform/qt/widgets/heading_widget.h"
#include "tests/qt/view_fixture.h"

#include <quorant/process_variable_names.h>
#include <quorant/process_variable_store.h>

namespace quorant::tests {

using namespace qt;
namespace {

using DemoInstallationTest = ViewFixture;

// A file that can't be read fails the test with the reader's message, yet an empty store comes
// back: a function that returns a value can't use ASSERT_TRUE.
std::shared_ptr<ProcessVariableStore> demoVariables(const char* file)
{
    const std::string path = QUORANT_DEMO_DIR "/panel/variables/" + std::string(file);
    std::string error;
    std::optional<ProcessVariableStore> store = readVariablesFile(path, error);
    EXPECT_TRUE(store) << error;
    return std::make_shared<ProcessVariableStore>(store.value_or(ProcessVariableStore()));
}

// Both machines of the demo use the four browser buttons, whose labels
// and pictures the panel's text table and pictures folder give.
TEST_F(DemoInstallationTest, TheIniFileAndTheVariablesGiveTheBrowserButtonsAndExit)
{
    const struct {
        const char* variables;
        std::wstring startPage;
    } machines[] = {
        {"machine1.json", L"D:\\Documentation\\PX-400\\Vorda_Data\\html\\StartETK.html"},
        {"machine2.json", L"D:\\Documentation\\RT-250\\Start.html"},
    };
    const QStringList labels{QStringLiteral("Back"), QStringLiteral("Forward"), QStringLiteral("Stop"),
                             QStringLiteral("Refresh")};
    for (const auto& m : machines) {
        SCOPED_TRACE(m.variables);
        open(settingsFor(demoInstallation(), demoVariables(m.variables)));
        EXPECT_EQ(parts().control().members().StartPage, m.startPage);
        const FooterWidget& footer = *parts().footer();
        for (int number = 1; number <= 10; ++number) {
            // Buttons 5 to 8 take labels 0 to 3: button 6 reads labels.at(1), "Forward". The
            // others must stay hidden.
            const bool browserButton = number >= 5 && number <= 8;
            EXPECT_EQ(footer.button(number)->isVisible(), browserButton) << "button " << number;
            if (browserButton) {
                EXPECT_EQ(footer.button(number)->text(), labels.at(number - 5));
                EXPECT_EQ(footer.button(number)->picture().size(), QSize(84, 84))
                    << "button " << number << ": its 96 x 96 picture read at the size of its face";
            }
        }
        EXPECT_TRUE(footer.button(FooterWidget::ExitButton)->isVisible());
        EXPECT_EQ(footer.button(FooterWidget::ExitButton)->text(), QStringLiteral("Exit"));
        EXPECT_EQ(footer.button(FooterWidget::ExitButton)->picture().size(), QSize(84, 84));
        // The heading counts once the timer has stopped, the browser is idle and both name the
        // same page; read earlier, it could still be an interim text.
        ASSERT_TRUE(waitUntil([&] {
            return !parts().isBrowserTimerActive() && !parts().browser()->isBusy() &&
                   parts().heading()->text() == parts().browser()->locationName();
        }));
        EXPECT_TRUE(parts().heading()->text().contains(QStringLiteral("Spare parts catalogue")))
            << parts().heading()->text().toStdString();
        // The view goes before the next machine's variables come, so no two views overlap.
        view_.reset();
    }
    EXPECT_EQ(errorLog(), "");
}

TEST_F(DemoInstallationTest, TheExitPictureFollowsTheResolution)
{
    auto variables = demoVariables("machine1.json");
    // Set before open, so the view is laid out for 1024 x 768 from its first show.
    variables->set(processvar::Resolution, Variant::i4(1024));
    open(settingsFor(demoInstallation(), variables));
    EXPECT_EQ(view_->size(), QSize(1024, 768));
    const FooterButtonWidget* exit = parts().footer()->button(FooterWidget::ExitButton);
    EXPECT_EQ(exit->toolTip(), QStringLiteral("Standard\\F_Exit_1024.gif"));
    // Labels of at least 12 px leave the face 63 px high here.
    EXPECT_EQ(exit->picture().size(), QSize(63, 63)) << "its 72 x 72 picture read at the size of its face";
}

} // namespace
} // namespace quorant::tests
