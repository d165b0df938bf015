// The sign of a running load: a load that stalls with half a page shown
// shows the bar under the heading after a second, and a quick one never.

#include "platform/qt/browser/load_progress_bar.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "tests/qt/panel_browser_fixture.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace quorant::tests {
namespace {

// Answers each request with the first half of a page, and then nothing.
class StallingServer : public QTcpServer {
public:
    StallingServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 100000\r\n\r\n"
                              "<!DOCTYPE html><title>Half</title><h1>The first half of the page</h1>");
            });
        });
    }
};

using LoadProgressTest = PanelBrowserFixture;

TEST_F(LoadProgressTest, AStalledLoadShowsTheBarAfterASecondAndAQuickOneNever)
{
    StallingServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    writePage("SLOW", "Start.html", "<!DOCTYPE html><title>Plain</title><p>Parts");
    writePage("SLOW", "next.html", "<!DOCTYPE html><title>Next</title><p>More parts");
    BrowserSettings browser;
    browser.setAllowedHosts({QStringLiteral("127.0.0.1")});
    openMachine(L"SLOW", QStringLiteral("Plain"), browser);
    qt::WebEngineBrowser& view = *parts().browser();
    auto* bar = view.findChild<qt::LoadProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());

    // A quick load: the bar stays away all along.
    bool seen = false;
    view.open(QUrl::fromLocalFile(installation() + QStringLiteral("/drives/D/Documentation/SLOW/next.html")));
    ASSERT_TRUE(waitForHeading(QStringLiteral("Next")));
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 1500) {
        seen = seen || bar->isVisible();
        QTest::qWait(50);
    }
    EXPECT_FALSE(seen);

    QElapsedTimer clock;
    clock.start();
    view.open(QUrl(QStringLiteral("http://127.0.0.1:%1/half.html").arg(server.serverPort())));
    ASSERT_TRUE(waitUntil([&] { return bar->isVisible(); }, 5000));
    EXPECT_GE(clock.elapsed(), qt::LoadProgressBar::ShowAfterMilliseconds - 50);
    EXPECT_LT(clock.elapsed(), qt::LoadProgressBar::ShowAfterMilliseconds + 1000);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, view.width(), qt::LoadProgressBar::Thickness)) << "under the heading";
    EXPECT_TRUE(view.isBusy());

    clickFooterButton(7);
    EXPECT_TRUE(waitUntil([&] { return !bar->isVisible(); }, 1000)) << "stop ends the load and the bar";
}

} // namespace
} // namespace quorant::tests
