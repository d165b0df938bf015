/*
 * Sets up a scratch installation with a drive D and gives tests a few calls to write pages, open a
 * machine, run scripts and click elements. Starts of xdg-open and addresses given to
 * QDesktopServices are recorded instead of carried out, so a test can tell whether anything left
 * the panel. The engine answers asynchronously; evaluate() and clickElement() wait, so tests read
 * as plain sequences.
 */
#include "tests/qt/panel_browser_fixture.h"

#include "platform/qt/browser/web_engine_browser.h"

#include <QDesktopServices>
#include <QTest>
#include <QWebEnginePage>

#include <cstdlib>

namespace quorant::tests {

namespace {
const QStringList DesktopSchemes{QStringLiteral("file"),   QStringLiteral("http"), QStringLiteral("https"),
                                 QStringLiteral("mailto"), QStringLiteral("ssh"),  QStringLiteral("tel")};
}

DesktopRecorder::DesktopRecorder()
{
    // Qt keeps one handler for each scheme and calls the slot by its name, so open() must stay a
    // slot that takes a QUrl.
    for (const QString& scheme : DesktopSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

DesktopRecorder::~DesktopRecorder()
{
    // The handlers are registered for the whole process and point to this object, so they have to
    // go before it does.
    for (const QString& scheme : DesktopSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

PanelBrowserFixture::PanelBrowserFixture()
{
    const std::filesystem::path bin = scratch_.folder("bin");
    scratch_.write("bin/xdg-open",
                   "#!/bin/sh\necho \"$@\" >> '" + (scratch_.path() / "xdg-open.calls").string() + "'\n");
    // Without the right to execute, the search along PATH would pass this script over and find the
    // system's own.
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    ::setenv("PATH", (bin.string() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
    ::unsetenv("BROWSER");
    scratch_.folder("install/drives/D/Documentation");
    // A copy, so that whatever a test does to the installation leaves the shared fixture as it
    // was.
    std::filesystem::copy(fixtureInstallation().toStdString() + "/panel", scratch_.path() / "install/panel",
                          std::filesystem::copy_options::recursive);
}

void PanelBrowserFixture::writePage(const std::string& machine, const std::string& file,
                                    const std::string& content) const
{
    scratch_.write("install/drives/D/Documentation/" + machine + "/" + file, content);
}

QString PanelBrowserFixture::installation() const
{
    return QString::fromStdString((scratch_.path() / "install").string());
}

void PanelBrowserFixture::openMachine(const std::wstring& designation, const QString& title, BrowserSettings browser)
{
    QuorantSettings settings = settingsFor(installation(), machine(designation));
    settings.setBrowser(std::move(browser));
    open(settings);
    ASSERT_TRUE(waitForHeading(title)) << headings_.join(QStringLiteral(" | ")).toStdString();
}

QVariant PanelBrowserFixture::evaluate(const QString& script)
{
    QVariant result;
    bool done = false;
    parts().browser()->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    // The callback comes through the event loop, which waitUntil keeps running. After 5 seconds
    // without a value the test is marked failed and an invalid QVariant is returned.
    EXPECT_TRUE(waitUntil([&] { return done; }, 5000)) << script.toStdString();
    return result;
}

void PanelBrowserFixture::clickElement(const QString& id)
{
    // Right after a load the engine may still be putting the new document
    // in place; the element is waited for rather than missed.
    const QString centreOf =
        QStringLiteral("(function(){var e=document.getElementById('%1');if(!e)return [];"
                       "var r=e.getBoundingClientRect();return [r.left+r.width/2, r.top+r.height/2];})()")
            .arg(id);
    QVariantList box;
    // The script returns an empty list while the element is missing and two numbers once it is
    // there.
    waitUntil([&] {
        box = evaluate(centreOf).toList();
        return box.size() == 2;
    });
    ASSERT_EQ(box.size(), 2) << id.toStdString();
    const QPoint centre(box[0].toInt(), box[1].toInt());
    // The engine takes input in a child widget, the focus proxy; a click sent to the view itself
    // would not reach the page. The point is relative to the visible part of the page, so the
    // element must not be scrolled out of view.
    QTest::mouseClick(parts().browser()->focusProxy(), Qt::LeftButton, {}, centre);
}

QString PanelBrowserFixture::shownFile() const
{
    const QUrl shown = parts().browser()->url();
    // The panel's own pages have data: addresses, which carry no file name.
    return shown.scheme() == QLatin1String("data") ? QStringLiteral("panel page") : shown.fileName();
}

std::string PanelBrowserFixture::xdgOpenCalls() const { return harness::readWhole(scratch_.path() / "xdg-open.calls"); }

} // namespace quorant::tests
