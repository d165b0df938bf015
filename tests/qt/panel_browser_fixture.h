#pragma once

#include "tests/qt/view_fixture.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace quorant::tests {

// Takes the addresses that would go to the desktop's programs.
class DesktopRecorder : public QObject {
    Q_OBJECT

public:
    DesktopRecorder();
    ~DesktopRecorder() override;

    QStringList urls;

public slots:
    void open(const QUrl& url) { urls << url.toString(); }
};

// A catalogue view on a scratch installation whose drive D: holds the
// machines' pages the test writes, with a recording xdg-open first on PATH.
class PanelBrowserFixture : public ViewFixture {
protected:
    PanelBrowserFixture();

    // Writes D:\Documentation\<machine>\<file>.
    void writePage(const std::string& machine, const std::string& file, const std::string& content) const;
    QString installation() const;
    // The view of machine 1 of that designation, shown, once its start
    // page's title is in the heading.
    void openMachine(const std::wstring& designation, const QString& title, BrowserSettings browser = {});

    // Runs the script in the page and waits for its value.
    QVariant evaluate(const QString& script);
    // An operator's click on the element's middle.
    void clickElement(const QString& id);
    // The name of the file shown, or "panel page".
    QString shownFile() const;
    // The arguments of each start of xdg-open, a line each (on a display
    // platform; the offscreen one starts no program).
    std::string xdgOpenCalls() const;

    // Every address handed to the desktop (QDesktopServices), on any
    // platform.
    DesktopRecorder desktop_;
};

} // namespace quorant::tests
