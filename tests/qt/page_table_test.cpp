/*
 * Presses one link of a page on drive D for each row of PageCases and checks where the view ends
 * up and what the operator and the error log are told. SetUp writes the page and the targets its
 * links need, and starts a server that counts connections. The test first waits for the notice if
 * one is due, then for the heading and the end of loading, because the address, the text and the
 * log are settled only after that. It then checks that nothing reached a program, the desktop, the
 * network or the download folder, and goes back if the page has changed.
 */
#include "platform/qt/browser/view_notice.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/widgets/heading_widget.h"
#include "tests/qt/panel_browser_fixture.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTcpServer>
#include <QTest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>

namespace quorant::tests {
namespace {

// What becomes of one link of a catalogue page when the operator presses
// it, with the default settings.
struct PageCase {
    const char* name;
    const char* element;   // on the links page
    // "panel page" is not a file but the word shownFile() returns for a page with a data: address.
    const char* shownFile; // the file the view ends on
    const char* heading;
    const char* logged;           // in the error log; "" for nothing
    bool notice;                  // a panel notice says why nothing happened
    const char* shows = "";       // a text of the page shown afterwards
    // Looked at only in rows with notice set.
    const char* noticeNames = ""; // the address as the notice names it
};

const PageCase PageCases[] = {
    {"FileInsideTheDrive", "inside", "page2.html", "Page Two", "", false},
    {"FileOutsideTheDrives", "passwd", "Start.html", "Links", "Address refused: file:///etc/passwd", true},
    {"TheRootFolder", "root", "Start.html", "Links", "Address refused: file:///\"", true},
    {"LinkOutOfTheDriveByALink", "escape", "Start.html", "Links", "/escape/hostname", true, "",
     "D:\\Documentation\\LINKS\\escape\\hostname"},
    {"Http", "http", "Start.html", "Links", "Address refused: http://127.0.0.1:", true},
    {"Mailto", "mailto", "Start.html", "Links", "Address refused: mailto:service@example.com", true},
    {"Ssh", "ssh", "Start.html", "Links", "Address refused: ssh://root@10.0.0.1", true},
    {"Tel", "tel", "Start.html", "Links", "Address refused: tel:+49301234", true},
    {"ViewSource", "source", "Start.html", "Links", "Address refused: view-source:file:///etc/passwd", true},
    {"EngineOwnPage", "chrome", "Start.html", "Links", "Address refused: chrome://settings", true},
    {"Pdf", "pdf", "manual.pdf", "manual.pdf", "", false},
    {"Zip", "zip", "panel page", "This document cannot be shown on this panel", "", false, "parts.zip"},
    {"TargetBlank", "blank", "page2.html", "Page Two", "", false},
    {"WindowOpen", "open", "page2.html", "Page Two", "", false},
    {"MissingPage", "missing", "nothere.html", "Page not found", "", false, "D:\\Documentation\\LINKS\\nothere.html"},
};

// Shows the row's name in GoogleTest's messages instead of the struct's bytes.
void PrintTo(const PageCase& row, std::ostream* out) { *out << row.name; }

class PageTableTest : public PanelBrowserFixture, public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override
    {
        // No port is given, so the system picks a free one. The port is written into the page
        // below, so listening has to come first.
        ASSERT_TRUE(server_.listen(QHostAddress::LocalHost));
        // Counting is all the server does; it sends no answer, as a single connection is already a
        // failure.
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { ++connections_; });
        const std::string port = std::to_string(server_.serverPort());
        // The ids are the values of PageCase::element. The block style gives each link a line of
        // its own, so a click on its middle cannot hit its neighbour.
        writePage("LINKS", "Start.html",
                  "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Links</title>"
                  "<style>a,button{display:block;height:30px;font-size:20px}</style></head><body>"
                  "<a id=\"inside\" href=\"page2.html\">inside</a>"
                  "<a id=\"passwd\" href=\"file:///etc/passwd\">passwd</a>"
                  "<a id=\"root\" href=\"file:///\">root</a>"
                  "<a id=\"escape\" href=\"escape/hostname\">escape</a>"
                  "<a id=\"http\" href=\"http://127.0.0.1:" +
                      port +
                      "/\">http</a>"
                      "<a id=\"mailto\" href=\"mailto:service@example.com\">mailto</a>"
                      "<a id=\"ssh\" href=\"ssh://root@10.0.0.1\">ssh</a>"
                      "<a id=\"tel\" href=\"tel:+49301234\">tel</a>"
                      "<a id=\"source\" href=\"view-source:file:///etc/passwd\">source</a>"
                      "<a id=\"chrome\" href=\"chrome://settings\">chrome</a>"
                      "<a id=\"pdf\" href=\"manual.pdf\">pdf</a>"
                      "<a id=\"zip\" href=\"parts.zip\">zip</a>"
                      "<a id=\"blank\" href=\"page2.html\" target=\"_blank\">blank</a>"
                      "<button id=\"open\" onclick=\"window.open('page2.html')\">open</button>"
                      "<a id=\"missing\" href=\"nothere.html\">missing</a>"
                      "</body></html>");
        writePage("LINKS", "page2.html", "<!DOCTYPE html><title>Page Two</title><h1>Two</h1>");
        writePage("LINKS", "parts.zip", std::string("PK\x03\x04", 4) + "not much of an archive");
        // By its spelling, escape/hostname lies on the drive, but it leads to /etc/hostname. Its
        // row therefore tests that links are followed before an address is judged, while the
        // notice names the D: path the operator knows.
        std::filesystem::create_directory_symlink("/etc",
                                                  scratch_.path() / "install/drives/D/Documentation/LINKS/escape");
        // The painter is declared after the writer and so is destroyed first, which ends the
        // drawing while the writer still exists.
        QPdfWriter pdf(installation() + QStringLiteral("/drives/D/Documentation/LINKS/manual.pdf"));
        QPainter painter(&pdf);
        painter.drawText(QPointF(400, 400), QStringLiteral("Operating manual"));
    }

    QTcpServer server_;
    int connections_ = 0;
};

TEST_P(PageTableTest, TheViewTheHeadingAndTheLogAfterAPress)
{
    const PageCase& row = GetParam();
    // The folder belongs to the user running the test and may already hold files, so its listing
    // is compared before and after instead of being expected empty.
    const QString downloads = QWebEngineProfile::defaultProfile()->downloadPath();
    const QStringList downloadedBefore = QDir(downloads).entryList(QDir::Files);
    openMachine(L"LINKS", QStringLiteral("Links"));
    const qsizetype headingsBefore = headings_.size();

    clickElement(QString::fromLatin1(row.element));
    if (row.notice) {
        ASSERT_TRUE(waitUntil([&] { return parts().browser()->viewNotice()->isVisible(); }, 5000));
        const QString notice = parts().browser()->viewNotice()->text();
        EXPECT_TRUE(notice.contains(QStringLiteral("does not open"))) << notice.toStdString();
        // The operator may see the drive's path but not the folder of the host that stands behind
        // it.
        EXPECT_FALSE(notice.contains(installation())) << "no host folder of a drive: " << notice.toStdString();
        EXPECT_TRUE(notice.contains(QString::fromLatin1(row.noticeNames))) << notice.toStdString();
        // Gives a navigation or request that slipped through time to start, so that the checks
        // below would see it.
        QTest::qWait(300);
    }
    // In a refused row the heading is still "Links", so this passes at once; it is the notice
    // above that shows the press was handled.
    ASSERT_TRUE(waitForHeading(QString::fromLatin1(row.heading)))
        << "heading: " << parts().heading()->text().toStdString();
    // The heading can change while the page is still loading, and the address and body text are
    // read next.
    ASSERT_TRUE(waitUntil([&] { return !parts().browser()->isBusy(); }));
    EXPECT_EQ(shownFile(), QString::fromLatin1(row.shownFile));
    if (*row.shows != '\0') {
        const QString text = evaluate(QStringLiteral("document.body.innerText")).toString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(row.shows))) << text.toStdString();
    }
    const std::string log = errorLog();
    // A row with nothing to log demands an empty log, so an unexpected message of another sort
    // fails it too.
    if (*row.logged == '\0')
        EXPECT_EQ(log, "");
    else
        EXPECT_NE(log.find(row.logged), std::string::npos) << log;
    EXPECT_EQ(xdgOpenCalls(), "") << "no outside program";
    EXPECT_EQ(desktop_.urls, QStringList()) << "nothing handed to the desktop";
    EXPECT_EQ(connections_, 0) << "no http request";
    EXPECT_EQ(QDir(downloads).entryList(QDir::Files), downloadedBefore) << "nothing downloaded";

    // Rows that stayed on the links page have nothing to go back from. Footer button 5 is Back,
    // and it has to work from a PDF and from a panel page as well as from an ordinary file.
    if (headings_.size() > headingsBefore && parts().heading()->text() != QStringLiteral("Links")) {
        // Everything shown in the view goes back to the page before.
        clickFooterButton(5);
        EXPECT_TRUE(waitForHeading(QStringLiteral("Links")));
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTableTest, ::testing::ValuesIn(PageCases),
                         [](const ::testing::TestParamInfo<PageCase>& page) { return std::string(page.param.name); });

} // namespace
} // namespace quorant::tests
