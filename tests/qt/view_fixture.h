#pragma once

#include "component/quorant_widget_p.h"
#include "testing/harness/scratch_folder.h"

#include <quorant/process_variable_store.h>

#include <QRect>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quorant::tests {

// A widget's place in its window, in the screen's pixels (Qt's logical
// pixels times the device pixel ratio).
QRect inScreenPixels(const QWidget& widget);

// A catalogue view on an installation (panel/ and drives/D/), with its
// error log in a scratch folder and every heading it showed recorded.
class ViewFixture : public ::testing::Test {
protected:
    static constexpr int PatienceMilliseconds = 20000;

    static QString fixtureInstallation();
    static QString demoInstallation();
    // The variables of a panel serving machine 1 of that designation.
    static std::shared_ptr<ProcessVariableStore> machine(const std::wstring& designation, int resolution = 1280);

    QuorantSettings settingsFor(const QString& installation, std::shared_ptr<ProcessVariableStore> variables) const;
    // Creates the view (the control starts up) without showing it.
    void create(const QuorantSettings& settings);
    // Creates and shows the view, and waits for the control's show, which
    // comes once the view's window is on the screen.
    void open(const QuorantSettings& settings);

    bool waitUntil(const std::function<bool()>& condition, int milliseconds = PatienceMilliseconds);
    bool waitForHeading(const QString& text);
    void clickFooterButton(int number);
    // The inside of the view.
    QuorantWidgetPrivate& parts() const { return QuorantWidgetPrivate::get(*view_); }
    std::string errorLog() const;

    harness::ScratchFolder scratch_;
    QStringList headings_;
    std::unique_ptr<QuorantWidget> view_;
};

} // namespace quorant::tests
