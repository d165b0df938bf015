/*
 * Exercises the browser view as an operator meets it: refused links and their notices, page
 * dialogs, stopped loads, dragging, scrollbars, the context menu and zoom. Tests write pages to
 * drive D, open a machine and then act by clicks, scripts or the footer, where 5 is Back, 6
 * Forward, 7 Stop and 8 Refresh. Loads, dialogs and most input take effect later, so a step waits
 * for its result, often through a signal spy set up before the action, and the next step relies on
 * that. Tests that compare settings destroy view_ and open a new one.
 */
#include "platform/qt/browser/page_dialogs.h"
#include "platform/qt/browser/scrollbar_style.h"
#include "platform/qt/browser/view_notice.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/widgets/footer_widget.h"
#include "platform/qt/widgets/heading_widget.h"
#include "tests/qt/panel_browser_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEngineHistory>
#include <QWebEngineSettings>
#include <QWheelEvent>

#include <functional>

namespace quorant::tests {
namespace {

using PanelBrowserTest = PanelBrowserFixture;

// The first link is 60 pixels high, an easy target for a click. The page alerts.html is written
// only by the tests that need its content.
const char* const LinksPage = "<!DOCTYPE html><title>Links</title>"
                              "<a id=\"passwd\" href=\"file:///etc/passwd\" style=\"display:block;height:60px\">x</a>"
                              "<a id=\"mailto\" href=\"mailto:service@example.com\">mail</a>"
                              "<a id=\"alerts\" href=\"alerts.html\">alerts</a>";

TEST_F(PanelBrowserTest, ARefusedAddressIsReportedOncePerPageAndNoticedEachTime)
{
    writePage("LINKS", "Start.html", LinksPage);
    openMachine(L"LINKS", QStringLiteral("Links"));
    // Counts each showing of the notice, which its visibility could not tell: a notice that is
    // still open looks the same after a second refusal.
    QSignalSpy notices(parts().browser()->viewNotice(), &qt::ViewNotice::presented);
    clickElement(QStringLiteral("passwd"));
    ASSERT_TRUE(waitUntil([&] { return notices.size() == 1; }, 5000));
    QTest::mouseClick(parts().browser()->viewNotice()->okButton(), Qt::LeftButton);
    EXPECT_FALSE(parts().browser()->viewNotice()->isVisible());
    clickElement(QStringLiteral("passwd"));
    ASSERT_TRUE(waitUntil([&] { return notices.size() == 2; }, 5000));
    const std::string log = errorLog();
    const std::size_t first = log.find("Address refused: file:///etc/passwd");
    ASSERT_NE(first, std::string::npos) << log;
    // Searching on from just after the first hit finds a second refusal of whatever address. The
    // second press must have shown the notice but added no line.
    EXPECT_EQ(log.find("Address refused", first + 1), std::string::npos) << log;
    EXPECT_NE(log.find("procedure=\"WebBrowser_BeforeNavigate2\""), std::string::npos) << log;

    // Refresh shows the same page again; another page is a new one. The
    // reload starts a moment after the press, so its end is waited for.
    QSignalSpy reloaded(parts().browser(), &QWebEngineView::loadFinished);
    clickFooterButton(8);
    // The view is not busy before the reload has begun either, so that alone would pass too early;
    // loadFinished proves that a load has run.
    ASSERT_TRUE(waitUntil([&] { return !reloaded.isEmpty() && !parts().browser()->isBusy(); }));
    clickElement(QStringLiteral("passwd"));
    ASSERT_TRUE(waitUntil([&] { return notices.size() == 3; }, 5000));
    // Refresh brings the notice again but not a second line, as it is still the same page.
    EXPECT_EQ(errorLog().find("Address refused", first + 1), std::string::npos);
    clickElement(QStringLiteral("alerts"));
    // This test writes no alerts.html, so the page is missing, but the view still takes its
    // address. That is enough to leave the links page and to close the notice left open on it.
    ASSERT_TRUE(waitUntil([&] { return parts().browser()->url().fileName() == QStringLiteral("alerts.html"); }));
    EXPECT_FALSE(parts().browser()->viewNotice()->isVisible());
    clickFooterButton(5);
    ASSERT_TRUE(waitForHeading(QStringLiteral("Links")));
    ASSERT_TRUE(waitUntil([&] { return !parts().browser()->isBusy(); }));
    clickElement(QStringLiteral("passwd"));
    ASSERT_TRUE(waitUntil([&] { return notices.size() == 4; }, 5000));
    // Coming Back counts as a new page, so the same address is now logged a second time.
    EXPECT_NE(errorLog().find("Address refused", first + 1), std::string::npos);
}

TEST_F(PanelBrowserTest, WithThePolicyOffALinkGoesWhereItLeadsEvenToTheDesktop)
{
    writePage("LINKS", "Start.html", LinksPage);
    BrowserSettings anything;
    anything.setRestrictNavigation(false);
    openMachine(L"LINKS", QStringLiteral("Links"), anything);
    clickElement(QStringLiteral("mailto"));
    EXPECT_TRUE(waitUntil([&] { return !desktop_.urls.isEmpty(); }, 5000));
    // The address passes through QDesktopServices to the fixture's recorder, so no mail program
    // starts. Equality with a one-entry list also rules out a second hand-over.
    EXPECT_EQ(desktop_.urls, QStringList{QStringLiteral("mailto:service@example.com")});
    EXPECT_EQ(errorLog(), "");
}

// An answering and a silent server on this machine.
class LocalServer {
public:
    explicit LocalServer(bool answers) : answers_(answers)
    {
        // Listening starts here because url() needs the port the system has picked.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            ++connections_;
            if (!answers_)
                return;
            // Answers as soon as bytes arrive, without reading the request. No length is sent, so
            // closing the connection is what marks the end of the page. In silent mode the socket
            // stays open and unanswered, which keeps a load pending.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n"
                              "<!DOCTYPE html><title>Served page</title>served");
                socket->disconnectFromHost();
            });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort())); }
    int connections() const { return connections_; }

private:
    bool answers_;
    QTcpServer server_;
    int connections_ = 0;
};

TEST_F(PanelBrowserTest, AllowedHostsAreShownAndAStoppedLoadWithNothingShownLeavesAPanelPage)
{
    LocalServer served(true);
    LocalServer silent(false);
    BrowserSettings hosts;
    // The host is named without a port, so it covers both servers, which listen on different ports
    // of 127.0.0.1.
    hosts.setAllowedHosts({QStringLiteral("127.0.0.1")});
    // No page is written for this machine, so the first load is stopped while the view has nothing
    // to fall back on.
    QuorantSettings settings = settingsFor(installation(), machine(L"NONE"));
    settings.setBrowser(hosts);
    create(settings);
    qt::WebEngineBrowser& browser = *parts().browser();

    browser.open(silent.url());
    // The connection proves that the load is under way; stopping earlier might stop nothing.
    ASSERT_TRUE(waitUntil([&] { return silent.connections() > 0; }));
    browser.stopLoading();
    ASSERT_TRUE(waitUntil([&] { return browser.locationName() == QStringLiteral("Loading stopped"); }));
    ASSERT_TRUE(waitUntil([&] { return !browser.isBusy(); }));
    browser.refresh();
    EXPECT_TRUE(waitUntil([&] { return silent.connections() > 1; })) << "Refresh loads the stopped address again";
    // Ends the second pending load too, so that it cannot interfere with the page opened next.
    browser.stopLoading();

    browser.open(served.url());
    EXPECT_TRUE(waitUntil([&] { return browser.locationName() == QStringLiteral("Served page"); }));
    // The same server under another name: hosts are matched as they are written and not by the
    // address they resolve to.
    browser.open(QUrl(QStringLiteral("http://localhost:%1/").arg(served.url().port())));
    EXPECT_TRUE(waitUntil([&] { return browser.locationName() == QStringLiteral("Address not available"); }))
        << "only the host named";
    EXPECT_NE(errorLog().find("Address refused: http://localhost:"), std::string::npos);
}

TEST_F(PanelBrowserTest, PageDialogsAreNoticesAnsweredAtOnceAndAnAlertLoopIsStopped)
{
    writePage("LINKS", "Start.html", LinksPage);
    // prompt and confirm hold the script until they are answered, so the title carries both
    // answers. JSON.stringify keeps an empty entry, shown as "", apart from null, which a
    // cancelled prompt would give. The endless loop starts from a timer, after the title has been
    // set.
    writePage("LINKS", "alerts.html",
              "<!DOCTYPE html><title>Alerts</title><script>"
              "var answer=prompt('Your name?','operator');var sure=confirm('Sure?');"
              "document.title='answer '+JSON.stringify(answer)+' '+sure;"
              "setTimeout(function(){for(var i=0;;i++)alert('alert '+i);},0);</script>");
    openMachine(L"LINKS", QStringLiteral("Links"));
    QSignalSpy notices(parts().browser()->viewNotice(), &qt::ViewNotice::presented);
    clickElement(QStringLiteral("alerts"));
    ASSERT_TRUE(waitForHeading(QStringLiteral("answer \"\" false"))) << "prompt answers empty, confirm Cancel";
    // The loop is stopped, the panel's page says so, and Back leads to the
    // page the loop was reached from.
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page stopped")));
    // Ended on purpose, the renderer is not one to recover: that would load
    // the loop again.
    EXPECT_EQ(errorLog().find("WebBrowser_RenderProcessTerminated"), std::string::npos) << errorLog();
    EXPECT_FALSE(parts().browser()->isNoticeShown());
    // The first three notices are the prompt, the confirm and "alert 0", in the order the page
    // asked. Later alerts are answered without being shown, or the loop would bring up notices
    // without end.
    ASSERT_EQ(notices.size(), qt::PageDialogs::ShownPerPage) << "the rest are not shown";
    // Each entry of the spy holds the signal's arguments: 0 is the heading of the notice and 1 its
    // text.
    EXPECT_EQ(notices.at(0).at(0).toString(), QStringLiteral("Question of this page, answered with no entry"));
    EXPECT_EQ(notices.at(0).at(1).toString(), QStringLiteral("Your name?"));
    EXPECT_EQ(notices.at(1).at(0).toString(), QStringLiteral("Question of this page, answered with Cancel"));
    EXPECT_EQ(notices.at(2).at(0).toString(), QStringLiteral("Message of this page"));
    EXPECT_TRUE(notices.at(2).at(1).toString().startsWith(QStringLiteral("alert 0")));
    // The last notice shown carries this added sentence, so the operator knows that more messages
    // were dropped.
    EXPECT_TRUE(
        notices.at(2).at(1).toString().endsWith(QStringLiteral("Further messages of this page are not shown.")));
    for (const QList<QVariant>& presented : notices)
        EXPECT_FALSE(presented.at(1).toString().contains(installation())) << "no host path";
    qt::ViewNotice& notice = *parts().browser()->viewNotice();
    clickFooterButton(5);
    EXPECT_TRUE(waitForHeading(QStringLiteral("Links")));
    EXPECT_FALSE(notice.isVisible());
    // After a page that blocked its own renderer, the footer must still pass on a press of Exit.
    QSignalSpy pressed(view_.get(), &QuorantWidget::footerButtonPressed);
    clickFooterButton(qt::FooterWidget::ExitButton);
    EXPECT_EQ(pressed.size(), 1);
}

TEST_F(PanelBrowserTest, WindowOpenAtTheOperatorsTouchShowsAnAllowedAddressHereAndARefusedOneNowhere)
{
    writePage("OPEN", "Start.html",
              "<!DOCTYPE html><title>Opener</title><style>button{display:block;height:60px}</style>"
              "<button id=\"two\" onclick=\"window.open('page2.html')\">two</button>"
              "<button id=\"passwd\" onclick=\"window.open('file:///etc/passwd')\">passwd</button>");
    writePage("OPEN", "page2.html", "<!DOCTYPE html><title>Page Two</title>");
    openMachine(L"OPEN", QStringLiteral("Opener"));
    // Without a touch (a script's own, a timer's) no window opens at all.
    evaluate(QStringLiteral("window.open('page2.html'), 0"));
    // The closing ", 0" makes the script's value a plain number, so evaluate() does not have to
    // bring back a window or a timer.
    evaluate(QStringLiteral("setTimeout(function(){window.open('page2.html')},0), 0"));
    // That nothing happens cannot be waited for, so the test allows a fixed second and then looks.
    QTest::qWait(1000);
    EXPECT_EQ(shownFile(), QStringLiteral("Start.html"));
    // One entry in the history rules out that page2.html was opened and left again.
    EXPECT_EQ(parts().browser()->history()->count(), 1);
    // A real click counts as the operator's touch, so window.open is let through. The page appears
    // in this same view, and Back returns from it.
    clickElement(QStringLiteral("two"));
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page Two")));
    clickFooterButton(5);
    ASSERT_TRUE(waitForHeading(QStringLiteral("Opener")));
    // The heading may be set before loading ends, and a click during a load could be lost.
    ASSERT_TRUE(waitUntil([&] { return !parts().browser()->isBusy(); }));
    clickElement(QStringLiteral("passwd"));
    ASSERT_TRUE(waitUntil([&] { return parts().browser()->viewNotice()->isVisible(); }, 5000));
    EXPECT_NE(errorLog().find("Address refused: file:///etc/passwd"), std::string::npos);
}

// An engine built without its PDF viewer downloads PDFs instead.
TEST_F(PanelBrowserTest, APdfTheEngineCannotShowGetsThePanelPage)
{
    writePage("LINKS", "Start.html", "<!DOCTYPE html><title>Links</title><a id=\"pdf\" href=\"manual.pdf\">pdf</a>");
    writePage("LINKS", "manual.pdf", "%PDF-1.4\n%%EOF\n");
    openMachine(L"LINKS", QStringLiteral("Links"));
    // With the viewer off, the engine treats a PDF as a download. The setting is changed after the
    // links page is up and applies to the PDF requested next.
    parts().browser()->settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    clickElement(QStringLiteral("pdf"));
    ASSERT_TRUE(waitForHeading(QStringLiteral("This document cannot be shown on this panel")));
    // The panel's page names the file, so the operator knows which document is meant.
    EXPECT_TRUE(evaluate(QStringLiteral("document.body.innerText")).toString().contains(QStringLiteral("manual.pdf")));
    clickFooterButton(5);
    EXPECT_TRUE(waitForHeading(QStringLiteral("Links")));
}

TEST_F(PanelBrowserTest, PrintingIsNotAvailable)
{
    // The script prints while the page loads, so the notice has to come without a click.
    writePage("PRINT", "Start.html", "<!DOCTYPE html><title>Print</title><script>window.print()</script>");
    openMachine(L"PRINT", QStringLiteral("Print"));
    ASSERT_TRUE(waitUntil([&] { return parts().browser()->viewNotice()->isVisible(); }, 5000));
    EXPECT_EQ(parts().browser()->viewNotice()->text(), QStringLiteral("Printing is not available on this panel."));
}

// With 300 paragraphs of large text the page is far taller than the view, which leaves room for
// dragging and gliding and brings up a vertical scrollbar.
const char* const LongPage = "<!DOCTYPE html><title>Long</title><body style=\"margin:0;font-size:40px\">"
                             "<script>for(var i=0;i<300;i++)document.write('<p>Line '+i+' of the long page</p>');"
                             "</script></body>";

TEST_F(PanelBrowserTest, ADragScrollsThePageWithoutSelectingAndAQuickOneGlidesOn)
{
    writePage("LONG", "Start.html", LongPage);
    openMachine(L"LONG", QStringLiteral("Long"));
    QWidget* page = parts().browser()->focusProxy();
    const QString scrolled = QStringLiteral("window.scrollY");
    // Moves from y 600 to 200 in 40 steps of 10 pixels, 5 ms or more apart. The pause before
    // lifting decides whether the finger is at rest when it leaves; the wait at the end lets a
    // glide run out before the position is read.
    const auto drag = [&](int pauseBeforeLifting) {
        QTest::mousePress(page, Qt::LeftButton, {}, QPoint(400, 600));
        for (int y = 590; y >= 200; y -= 10) {
            QTest::qWait(5);
            QTest::mouseMove(page, QPoint(400, y));
        }
        QTest::qWait(pauseBeforeLifting);
        QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(400, 200));
        QTest::qWait(1500);
    };
    // After 300 ms at rest there is no speed left to glide with, so the page has moved by the
    // length of the drag, 400 pixels, give or take 30.
    drag(300);
    const double held = evaluate(scrolled).toDouble();
    EXPECT_NEAR(held, 400, 30) << "the page follows the finger";
    // In a desktop browser, the same movement with the left button would mark text.
    EXPECT_EQ(evaluate(QStringLiteral("window.getSelection().toString()")).toString(), QString());
    drag(0);
    // The second drag accounts for about 400 pixels by itself. From a position of 400 the page has
    // to pass 900, so more than 100 must come from the glide.
    EXPECT_GT(evaluate(scrolled).toDouble(), held + 500) << "a quick release glides on";
    EXPECT_EQ(evaluate(QStringLiteral("window.getSelection().toString()")).toString(), QString());
}

TEST_F(PanelBrowserTest, ScrollbarsAreWideUnlessTurnedOffOrThePageStylesItsOwn)
{
    // 0: the engine's own width, narrower than the panel's.
    const struct {
        const char* page;
        bool wide;
        int width;
    } cases[] = {
        {LongPage, true, 32},
        {LongPage, false, 0},
        {"<!DOCTYPE html><title>Long</title><style>::-webkit-scrollbar{width:20px}</style>"
         "<body style=\"margin:0;font-size:40px\">"
         "<script>for(var i=0;i<300;i++)document.write('<p>Line '+i+'</p>');</script></body>",
         true, 20},
    };
    // innerWidth includes the vertical scrollbar and clientWidth does not, so the difference is
    // its width: 1024 less 992 gives 32.
    const QString scrollbar = QStringLiteral("window.innerWidth-document.documentElement.clientWidth");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // The same file is written anew in each round, so this has to come before the machine is
        // opened.
        writePage("LONG", "Start.html", c.page);
        BrowserSettings browser;
        browser.setWideScrollbars(c.wide);
        openMachine(L"LONG", QStringLiteral("Long"), browser);
        // The engine's own width differs between platforms, so without the wide bars the test asks
        // only for less than 32.
        if (c.width > 0)
            EXPECT_EQ(evaluate(scrollbar).toInt(), c.width);
        else
            EXPECT_LT(evaluate(scrollbar).toInt(), 32);
        view_.reset();
    }
}

TEST_F(PanelBrowserTest, TheWideScrollbarsThumbStaysLongEnoughForAFingerOnAVeryLongPage)
{
    // 100,000 pixels of page: a thumb in proportion would be a few pixels.
    const struct {
        const char* size;
        // Chooses the bar to measure: the one at the right edge, read downwards, or the one at the
        // bottom, read from left to right.
        bool vertical;
    } cases[] = {{"height:100000px", true}, {"width:100000px;height:10px", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        writePage("LONG", "Start.html",
                  std::string("<!DOCTYPE html><title>Long</title><body style=\"margin:0\"><div style=\"") + c.size +
                      "\"></div></body>");
        openMachine(L"LONG", QStringLiteral("Long"));
        // The longest run of the thumb's colour along the middle of the bar.
        int longest = 0;
        // The bar may be drawn some time after the heading is set, so the view is grabbed again
        // until the thumb's colour turns up.
        waitUntil([&] {
            const QImage drawn = parts().browser()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The middle of the bar lies half its width in from the edge: with a bar of 32 in an
            // image 1000 wide, that is column 984.
            const int across = (c.vertical ? drawn.width() : drawn.height()) - qt::WideScrollbarWidth / 2;
            const int along = c.vertical ? drawn.height() : drawn.width();
            longest = 0;
            // run grows while the colour matches and falls to 0 where it does not; longest keeps
            // the best. Two matching pixels, one other and then three matching give 3.
            for (int at = 0, run = 0; at < along; ++at) {
                run = (c.vertical ? drawn.pixel(across, at) : drawn.pixel(at, across)) == qt::WideScrollbarThumbColour
                          ? run + 1
                          : 0;
                longest = std::max(longest, run);
            }
            return longest > 0;
        });
        // The thumb's border at each end is not counted in its colour, so the visible run may be
        // shorter than the full length by two borders.
        EXPECT_GE(longest, qt::WideScrollbarThumbLength - 2 * qt::WideScrollbarThumbBorder);
        view_.reset();
    }
}

TEST_F(PanelBrowserTest, TheWideScrollbarsStayAfterAPanelPage)
{
    // Each panel page is one of another origin in the page's renderer.
    writePage("LONG", "Start.html",
              std::string("<!DOCTYPE html><title>Long</title><body style=\"margin:0;font-size:40px\">"
                          "<a id=\"alerts\" href=\"alerts.html\">alerts</a>"
                          "<a id=\"passwd\" href=\"file:///etc/passwd\">passwd</a>") +
                  "<script>for(var i=0;i<300;i++)document.write('<p>Line '+i+'</p>');</script></body>");
    writePage("LONG", "alerts.html",
              "<!DOCTYPE html><title>Alerts</title><script>setTimeout(function(){for(;;)alert('a');},0);</script>");
    openMachine(L"LONG", QStringLiteral("Long"));
    const QString scrollbar = QStringLiteral("window.innerWidth-document.documentElement.clientWidth");
    // Needs both conditions: the heading can be right while the page is still loading, and the
    // view can be idle before the heading has changed.
    const auto settled = [&](const QString& heading) {
        return waitUntil([&] { return parts().heading()->text() == heading && !parts().browser()->isBusy(); });
    };
    clickElement(QStringLiteral("alerts"));
    ASSERT_TRUE(settled(QStringLiteral("Page stopped")));
    clickFooterButton(5);
    ASSERT_TRUE(settled(QStringLiteral("Long")));
    EXPECT_EQ(evaluate(scrollbar).toInt(), 32) << "back";
    // A refresh, a link, and after another kind of panel page.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // A new spy in each round, so that a loadFinished of the round before cannot end the wait.
        QSignalSpy loaded(parts().browser(), &QWebEngineView::loadFinished);
        // Round 0 refreshes, round 1 navigates by script with a query that makes the address a
        // different one, and round 2 opens a host that is not allowed, which gives the other kind
        // of panel page.
        if (round == 0)
            clickFooterButton(8);
        else if (round == 1)
            evaluate(QStringLiteral("location.href='Start.html?again', 0"));
        else
            parts().browser()->open(QUrl(QStringLiteral("http://example.com/")));
        ASSERT_TRUE(waitUntil([&] { return !loaded.isEmpty() && !parts().browser()->isBusy(); }));
        if (round == 2) {
            ASSERT_EQ(parts().heading()->text(), QStringLiteral("Address not available"));
            clickFooterButton(5);
            ASSERT_TRUE(settled(QStringLiteral("Long")));
            // Forgets the loads of the refused page and of Back, so that the wait below ends with
            // the refresh.
            loaded.clear();
            clickFooterButton(8);
            ASSERT_TRUE(waitUntil([&] { return !loaded.isEmpty() && !parts().browser()->isBusy(); }));
        }
        EXPECT_EQ(evaluate(scrollbar).toInt(), 32);
    }
}

bool menuShown()
{
    // A context menu is a window of its own and not a child of the view, so it is looked for among
    // the application's top-level widgets.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    return std::any_of(widgets.begin(), widgets.end(),
                       [](QWidget* widget) { return qobject_cast<QMenu*>(widget) && widget->isVisible(); });
}

TEST_F(PanelBrowserTest, TheContextMenuIsOffUnlessTurnedOn)
{
    writePage("LONG", "Start.html", LongPage);
    openMachine(L"LONG", QStringLiteral("Long"));
    QTest::mouseClick(parts().browser()->focusProxy(), Qt::RightButton, {}, QPoint(300, 300));
    // The menu would come a moment after the click, so its absence can be judged only after a
    // fixed wait.
    QTest::qWait(1000);
    EXPECT_FALSE(menuShown());
    view_.reset();
    BrowserSettings menu;
    menu.setContextMenu(true);
    openMachine(L"LONG", QStringLiteral("Long"), menu);
    // The same click with the setting on is the counter-check: without it, a click that never
    // arrived would pass for a menu that is turned off.
    QTest::mouseClick(parts().browser()->focusProxy(), Qt::RightButton, {}, QPoint(300, 300));
    EXPECT_TRUE(waitUntil(menuShown, 5000)) << "the right click does reach the engine";
}

// Ctrl and the wheel zoom in, as on a desk; a panel has no keyboard for Ctrl+0.
void zoomInByWheel(qt::WebEngineBrowser& browser, const std::function<bool(const std::function<bool()>&)>& waitUntil)
{
    QWidget* page = browser.focusProxy();
    const QPointF at(300, 300);
    const double before = browser.zoomFactor();
    // An angle of 120 is one notch of an ordinary mouse wheel, turned away from the user; with
    // Ctrl held the engine zooms in.
    QWheelEvent wheel(at, page->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(page, &wheel);
    // The engine handles the wheel later, so the change is waited for. From 1.25 the factor has to
    // pass 1.30, which shows a real step and not a rounding difference.
    ASSERT_TRUE(waitUntil([&] { return browser.zoomFactor() > before + 0.05; }));
}

TEST_F(PanelBrowserTest, TheZoomIsTheSettingsAtEachShowAfterCtrlZeroAndAfterEachFooterCommand)
{
    writePage("LONG", "Start.html",
              "<!DOCTYPE html><title>Long</title><a id=\"next\" href=\"second.html\" "
              "style=\"display:block;height:200px\">Next</a>");
    writePage("LONG", "second.html", "<!DOCTYPE html><title>Second</title><p>Second page");
    BrowserSettings larger;
    larger.setZoomFactor(1.25);
    openMachine(L"LONG", QStringLiteral("Long"), larger);
    qt::WebEngineBrowser& browser = *parts().browser();
    EXPECT_DOUBLE_EQ(browser.zoomFactor(), 1.25);
    const auto wait = [this](const std::function<bool()>& condition) { return waitUntil(condition, 5000); };

    zoomInByWheel(browser, wait);
    QTest::keyClick(browser.focusProxy(), Qt::Key_0, Qt::ControlModifier);
    // Ctrl+0 goes back to the factor of the settings and not to 1. It is checked without a wait,
    // so the key has to take effect at once.
    EXPECT_DOUBLE_EQ(browser.zoomFactor(), 1.25);

    clickElement(QStringLiteral("next"));
    ASSERT_TRUE(waitForHeading(QStringLiteral("Second")));
    // Back, forward, stop and refresh, each after a zoom by the wheel.
    const struct {
        // The order of the rows matters, as each starts where the last one ended: from Second,
        // Back leads to Long and Forward to Second again, while Stop and Refresh stay there. Stop
        // has to reset the zoom even with nothing loading.
        int button;
        const char* heading;
    } commands[] = {{5, "Long"}, {6, "Second"}, {7, "Second"}, {8, "Second"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.button);
        zoomInByWheel(browser, wait);
        clickFooterButton(command.button);
        ASSERT_TRUE(waitForHeading(QString::fromLatin1(command.heading)));
        ASSERT_TRUE(waitUntil([&] { return !browser.isBusy(); }));
        // The view's own factor is right before the page's drawing has to be, so devicePixelRatio
        // is waited for. It is the zoom times the screen's scale, so 1.25 presumes a scale of 1.
        EXPECT_DOUBLE_EQ(browser.zoomFactor(), 1.25);
        // What the page is drawn at, not only what the view says.
        EXPECT_TRUE(wait([&] { return evaluate(QStringLiteral("window.devicePixelRatio")).toDouble() == 1.25; }))
            << evaluate(QStringLiteral("window.devicePixelRatio")).toDouble();
    }

    // Sets a factor away from the settings without any input, so that hiding and showing the view
    // is what has to bring back 1.25.
    browser.setZoomFactor(2.0);
    view_->hide();
    view_->show();
    EXPECT_DOUBLE_EQ(browser.zoomFactor(), 1.25) << "each show";
}

} // namespace
} // namespace quorant::tests

namespace quorant::tests {
namespace {

// At 800 x 600 the browser lies on the offscreen screen (800 x 800), where
// touch points find their window.
TEST_F(PanelBrowserTest, ATwoFingerPinchZoomsThePage)
{
    writePage("LONG", "Start.html", LongPage);
    QuorantSettings settings = settingsFor(installation(), machine(L"LONG", 800));
    open(settings);
    ASSERT_TRUE(waitForHeading(QStringLiteral("Long")));
    QWidget* page = parts().browser()->focusProxy();
    QPointingDevice* screen = QTest::createTouchDevice();
    // Both fingers go down in one event, 100 pixels apart, so the engine sees one gesture of two
    // points.
    QTest::touchEvent(page, screen).press(0, QPoint(350, 200), page).press(1, QPoint(450, 200), page);
    // Each step moves both fingers 8 pixels outwards. After 20 steps they are at 190 and 610, the
    // points of release below, so their distance has grown from 100 to 420.
    for (int step = 1; step <= 20; ++step) {
        QTest::qWait(16);
        QTest::touchEvent(page, screen)
            .move(0, QPoint(350 - 8 * step, 200), page)
            .move(1, QPoint(450 + 8 * step, 200), page);
    }
    QTest::touchEvent(page, screen).release(0, QPoint(190, 200), page).release(1, QPoint(610, 200), page);
    // visualViewport.scale tells the pinch zoom, which is separate from the view's zoomFactor().
    // The fingers spread to 4.2 times their distance, so 1.2 leaves wide room for how the engine
    // turns that into a scale.
    EXPECT_TRUE(
        waitUntil([&] { return evaluate(QStringLiteral("window.visualViewport.scale")).toDouble() > 1.2; }, 5000))
        << evaluate(QStringLiteral("window.visualViewport.scale")).toDouble();
}

} // namespace
} // namespace quorant::tests
