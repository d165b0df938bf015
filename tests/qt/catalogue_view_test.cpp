/*
 * Drives the whole catalogue view with real pages in the web engine, from the settings through the
 * control to heading, footer and browser. Each test first chooses a machine, whose designation
 * selects the documentation folder, then creates the view and shows it; the start page is settled
 * at creation but loaded only by the show. Loading is asynchronous, so the tests wait for a
 * heading or a state and use a fixed pause only where nothing should happen. The recorded headings
 * and the error log then tell what went on in between.
 */
#include "control/quorant.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/widgets/footer_button_widget.h"
#include "platform/qt/widgets/footer_widget.h"
#include "platform/qt/widgets/heading_widget.h"
#include "tests/qt/view_fixture.h"

#include <quorant/process_variable_names.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace quorant::tests {

using namespace qt;
namespace {

// Taken from the control's own constant, so the tests follow a changed text.
const QString ProgressText = QString::fromWCharArray(Quorant::ProgressText);

using CatalogueViewTest = ViewFixture;

TEST_F(CatalogueViewTest, TheHeadingGoesFromTheProgressTextToTheStartPagesTitle)
{
    auto variables = machine(L"TM-1");
    // Creates without showing, so the next checks see the state before any navigation.
    create(settingsFor(fixtureInstallation(), variables));
    EXPECT_EQ(parts().heading()->text(), QStringLiteral("Test catalogue")) << "the text of @Quorant.0 until shown";
    EXPECT_EQ(parts().control().members().StartPage, L"D:\\Documentation\\TM-1\\Start.html");
    // The component's name comes from the file that holds its code.
    EXPECT_EQ(variables->value(processvar::OcxName), Variant::string(L"Quorant"));

    view_->show();
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page One"))) << headings_.join(QStringLiteral(" | ")).toStdString();
    // The heading can change before the load has wound up, so the timer's end is awaited before
    // the browser is expected to be idle.
    ASSERT_TRUE(waitUntil([&] { return !parts().isBrowserTimerActive(); }));
    // The record keeps passing texts too: the progress text may be gone again before a test could
    // look at the widget.
    EXPECT_EQ(headings_.first(), ProgressText);
    EXPECT_EQ(headings_.last(), QStringLiteral("Page One"));
    EXPECT_FALSE(parts().browser()->isBusy());
    EXPECT_EQ(errorLog(), "") << "nothing went wrong";
}

TEST_F(CatalogueViewTest, FooterButtonsFiveAndSixMoveThroughTheHistory)
{
    open(settingsFor(fixtureInstallation(), machine(L"TM-1")));
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page One")));
    // Counted once the start page is there, as the base for the last comparison: link, back and
    // forward must not add to it.
    const qsizetype progressShown = headings_.count(ProgressText);
    clickFooterButton(5);
    // There is no event to wait for when nothing happens, so the test gives a wrong navigation
    // time to show itself.
    QTest::qWait(300);
    EXPECT_EQ(parts().heading()->text(), QStringLiteral("Page One")) << "no earlier page: nothing happens";

    // The operator's click on the link at the top of the page; a link
    // followed by a script without one would be passed over by going back.
    QTest::mouseClick(parts().browser()->focusProxy(), Qt::LeftButton, {}, QPoint(50, 50));
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page Two")));
    clickFooterButton(5);
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page One")));
    clickFooterButton(6);
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page Two")));
    clickFooterButton(6);
    QTest::qWait(300);
    EXPECT_EQ(parts().heading()->text(), QStringLiteral("Page Two")) << "no later page: nothing happens";
    EXPECT_EQ(headings_.count(ProgressText), progressShown) << "only the show's navigation shows the progress text";
    EXPECT_EQ(errorLog(), "") << "refused commands are not reported";
}

// A page whose picture comes from a server that never answers keeps
// loading until it is stopped.
TEST_F(CatalogueViewTest, FooterButtonSevenStopsTheStartPagesLoad)
{
    // Accepts connections but never answers, which keeps the picture and with it the page's load
    // pending for as long as the test needs.
    QTcpServer silent;
    // Listening comes before the page is written, because the system picks the port and the
    // picture's address has to contain it.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] { held << silent.nextPendingConnection(); });
    scratch_.write("install/drives/D/Documentation/SLOW/Start.html",
                   "<!DOCTYPE html><html><head><title>Slow Page</title></head><body><h1>Slow</h1>"
                   "<img src=\"http://127.0.0.1:" +
                       std::to_string(silent.serverPort()) + "/picture.png\"></body></html>");
    // The scratch installation needs the panel's files as well, as the settings now point there
    // and not at the fixture's installation.
    std::filesystem::copy(fixtureInstallation().toStdString() + "/panel", scratch_.path() / "install/panel",
                          std::filesystem::copy_options::recursive);

    QuorantSettings settings =
        settingsFor(QString::fromStdString((scratch_.path() / "install").string()), machine(L"SLOW"));
    // Lets the page ask this host for its picture; the wait for a connection depends on it.
    settings.browser().setAllowedHosts({QStringLiteral("127.0.0.1")});
    create(settings);
    view_->show();
    // The connection proves that the page has been read and its load now hangs on the picture.
    ASSERT_TRUE(waitUntil([&] { return !held.isEmpty(); })) << "the picture is asked for";
    QTest::qWait(200);
    ASSERT_TRUE(parts().browser()->isBusy());
    ASSERT_TRUE(parts().isBrowserTimerActive());
    // The page's title is already known to the engine, but the heading keeps the progress text
    // until the load ends or is stopped.
    EXPECT_EQ(parts().heading()->text(), ProgressText);

    clickFooterButton(7);
    // Checked without waiting: the click itself has to stop the timer and the load and put up the
    // title.
    EXPECT_FALSE(parts().isBrowserTimerActive());
    EXPECT_FALSE(parts().browser()->isBusy());
    EXPECT_EQ(parts().heading()->text(), QStringLiteral("Slow Page"));
    QTest::qWait(300);
    EXPECT_EQ(parts().heading()->text(), QStringLiteral("Slow Page")) << "the progress text does not come back";
}

TEST_F(CatalogueViewTest, AMissingStartPageLeavesAnErrorPageAndAReport)
{
    open(settingsFor(fixtureInstallation(), machine(L"NO-SUCH-MACHINE")));
    // No folder matches the designation, so the start page stays empty. The show navigates all the
    // same, and that refused navigation is what the log reports.
    EXPECT_EQ(parts().control().members().StartPage, L"");
    ASSERT_TRUE(waitForHeading(QStringLiteral("No catalogue page")));
    // Read once, so that the three searches and their failure messages concern the same text.
    const std::string log = errorLog();
    EXPECT_NE(log.find("procedure=\"UserControl_Show\""), std::string::npos) << log;
    EXPECT_NE(log.find("Navigate: the address is empty"), std::string::npos) << log;
    EXPECT_NE(log.find("first-call=true"), std::string::npos) << log;
}

TEST_F(CatalogueViewTest, AStartPageGoneBeforeTheShowLeavesAPanelPageThatRefreshRetries)
{
    scratch_.write("install/drives/D/Documentation/GONE/Start.html", "<title>Gone</title>");
    std::filesystem::copy(fixtureInstallation().toStdString() + "/panel", scratch_.path() / "install/panel",
                          std::filesystem::copy_options::recursive);
    // The file has to exist up to here, since creating the view looks for the start page. Removed
    // afterwards, it leaves a valid address whose load fails, unlike the empty address of a
    // machine without a page.
    create(settingsFor(QString::fromStdString((scratch_.path() / "install").string()), machine(L"GONE")));
    std::filesystem::remove(scratch_.path() / "install/drives/D/Documentation/GONE/Start.html");
    // Connected before the show, so that the first load's end cannot be missed.
    QSignalSpy loads(parts().browser(), &QWebEngineView::loadFinished);
    view_->show();
    ASSERT_TRUE(waitUntil([&] { return !loads.isEmpty(); }));
    // The signal's only argument tells whether the load succeeded.
    EXPECT_FALSE(loads.first().first().toBool());
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page not found"))) << "the panel's page, not the engine's";
    EXPECT_FALSE(headings_.contains(QStringLiteral("Start.html"))) << "the engine's error page is never named";

    // Comes back under another title, so the new heading proves that refresh read the file again.
    scratch_.write("install/drives/D/Documentation/GONE/Start.html", "<title>Back again</title>");
    clickFooterButton(8);
    EXPECT_TRUE(waitForHeading(QStringLiteral("Back again")));
}

TEST_F(CatalogueViewTest, TheExitButtonIsThePanelsToActOn)
{
    open(settingsFor(fixtureInstallation(), machine(L"TM-1")));
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page One")));
    // Listens at the view's public signal, where the panel would.
    QSignalSpy pressed(view_.get(), &QuorantWidget::footerButtonPressed);
    clickFooterButton(FooterWidget::ExitButton);
    clickFooterButton(8);
    ASSERT_EQ(pressed.size(), 2);
    // The exit button is reported by its number, 11, just as refresh is by 8. The view does
    // nothing more about it and stays visible.
    EXPECT_EQ(pressed.at(0).first().toInt(), 11);
    EXPECT_EQ(pressed.at(1).first().toInt(), 8);
    EXPECT_TRUE(view_->isVisible());
}

TEST_F(CatalogueViewTest, ATouchPressesAFooterButton)
{
    // At 800 x 600 the footer lies on the offscreen screen (800 x 800),
    // where touch points find their window.
    open(settingsFor(fixtureInstallation(), machine(L"TM-1", 800)));
    ASSERT_TRUE(waitForHeading(QStringLiteral("Page One")));
    QSignalSpy pressed(parts().footer(), &FooterWidget::buttonPressed);
    QPointingDevice* screen = QTest::createTouchDevice();
    FooterButtonWidget* button = parts().footer()->button(8);
    // In the button's own coordinates, which is how touchEvent() reads a point when it is given
    // the widget.
    const QPoint centre = button->rect().center();
    // The temporary sends its event when it is destroyed at the end of the statement, so press and
    // release reach the button as two events, in this order.
    QTest::touchEvent(button, screen).press(0, centre, button);
    QTest::touchEvent(button, screen).release(0, centre, button);
    ASSERT_TRUE(waitUntil([&] { return !pressed.isEmpty(); }, 2000));
    EXPECT_EQ(pressed.first().first().toInt(), 8);
}

// Machine 2 uses button 9, which the section Footer does not name.
TEST_F(CatalogueViewTest, TheIniReadersMessageIsAPlainModalBoxWithOk)
{
    // Copies what the checks need, because the box is closed before they run. The parent is kept
    // as a pointer only for comparing.
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::Information;
        Qt::WindowModality modality = Qt::NonModal;
        QMessageBox::StandardButtons buttons;
        QWidget* parent = nullptr;
        bool panelOnScreen = false;
        QSize okInScreenPixels;
    };
    QList<Seen> seen;
    QTimer closer;
    // The show waits for the box, so the test's own lines cannot look at it. The timer still fires
    // in the event loop that runs meanwhile, records the box and then presses OK. With no modal
    // widget the cast gives null and nothing is done.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            const QWidget* parent = box->parentWidget();
            const QWidget* ok = box->button(QMessageBox::Ok);
            seen << Seen{box->windowTitle(),
                         box->text(),
                         box->icon(),
                         box->windowModality(),
                         box->standardButtons(),
                         box->parentWidget(),
                         parent && parent->windowHandle() && parent->windowHandle()->isExposed(),
                         inScreenPixels(*ok).size()};
            // Only after the record is taken, as the click closes the box and lets the show go on.
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(20);
    auto variables = machine(L"TM-1");
    variables->set(processvar::MachineNumber, Variant::i4(2));
    // The same designation as machine 1, so the start page is the same and only the machine's own
    // footer entries differ.
    variables->set(processvar::machineDesignation(2), Variant::string(L"TM-1"));
    QuorantSettings settings = settingsFor(fixtureInstallation(), variables);
    settings.setUnattended(false);
    // Stands for the panel's window. The view becomes its child before it is shown, so that the
    // box has a window to belong to.
    QWidget window;
    create(settings);
    view_->setParent(&window);
    window.show();

    ASSERT_TRUE(waitUntil([&] { return !seen.isEmpty(); }, 5000));
    // Exactly one box for the one missing entry; the checks below also need the first element to
    // exist.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].title, QStringLiteral("Quorant"));
    // The message names the INI file by its host path, with the installation filled in for %1.
    EXPECT_EQ(seen[0].text,
              QStringLiteral("Section [Footer] or Entry 'F9' in file '%1/panel/Quorant/Quorant.ini' not found")
                  .arg(fixtureInstallation()));
    EXPECT_EQ(seen[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen[0].modality, Qt::WindowModal) << "modal to the panel's window, which is its parent";
    EXPECT_EQ(seen[0].parent, &window);
    EXPECT_EQ(seen[0].buttons, QMessageBox::Ok);
    EXPECT_TRUE(seen[0].panelOnScreen) << "the box comes over the panel, not over an empty screen";
    EXPECT_GE(seen[0].okInScreenPixels.height(), 56) << "touch-sized, as the notices' OK";
    EXPECT_GE(seen[0].okInScreenPixels.width(), 120);
    // A button with an entry is still shown, and only the one without is left out.
    EXPECT_TRUE(parts().footer()->button(5)->isVisible());
    EXPECT_FALSE(parts().footer()->button(9)->isVisible());
    EXPECT_TRUE(waitForHeading(QStringLiteral("Page One"))) << "the show goes on after the box";
    EXPECT_EQ(errorLog().find("FindeIniEintrag"), std::string::npos) << "the box is the message, in every host";
    // The window deletes its children when it goes out of scope, and the fixture's pointer would
    // then delete the view a second time. Giving it up here comes before both.
    view_.reset();
}

} // namespace
} // namespace quorant::tests
