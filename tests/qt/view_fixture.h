#pragma once

#include "platform/qt/quorant_widget.h"
#include "standin/process_variable_store.h"
#include "testing/harness/scratch_folder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quorant::tests {

// A catalogue view on an installation (panel/ and drives/D/), with its
// error log in a scratch folder and every heading it showed recorded.
class ViewFixture : public ::testing::Test {
protected:
    static constexpr int PatienceMilliseconds = 20000;

    static QString fixtureInstallation();
    static QString demoInstallation();
    // The variables of a panel serving machine 1 of that designation.
    static std::shared_ptr<ProcessVariableStore> machine(const std::wstring& designation, int resolution = 1280);

    QuorantServices servicesFor(const QString& installation, std::shared_ptr<ProcessVariableStore> variables) const;
    // Creates the view (the control starts up) without showing it.
    void create(const QuorantServices& services);
    // Creates and shows the view (the control's show).
    void open(const QuorantServices& services);

    bool waitUntil(const std::function<bool()>& condition, int milliseconds = PatienceMilliseconds);
    bool waitForHeading(const QString& text);
    void clickFooterButton(int number);
    std::string errorLog() const;

    harness::ScratchFolder scratch_;
    QStringList headings_;
    std::unique_ptr<QuorantWidget> view_;
};

} // namespace quorant::tests
