#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // The faults are met at the font setting that once pushed the footer
    // off the screen, and with a script heap small enough that a page
    // runs out of memory in a moment.
    qputenv("QT_FONT_DPI", "120");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--js-flags=--max-old-space-size=48");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
