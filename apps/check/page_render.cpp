/*
 * Takes a picture of each page the check reached and gathers them on one HTML sheet. For each
 * machine one browser view opens its pages in turn; a nested event loop turns the asynchronous
 * load into a plain call that waits, and the view is grabbed afterwards. What happened to a page
 * travels in its PageShot, whose empty failure text means the picture is there, and the sheet is
 * written from these once the views are gone. A page that fails becomes a warning in the report
 * and does not stop the others.
 */
#include "apps/check/page_render.h"

#include "apps/check/checker.h"
#include "apps/check/report.h"
#include "platform/qt/browser/browser_setup.h"
#include "platform/qt/browser/web_engine_browser.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPixmap>
#include <QTimer>

namespace quorant::check {

namespace {

constexpr int LoadTimeoutMilliseconds = 15000;
// Time for the page's pictures to be drawn once loaded.
constexpr int SettleMilliseconds = 300;
// The sheet shows each page at a quarter of its width.
constexpr int SheetScale = 4;

// One page's picture or the reason there is none. The machine number is what writeSheet later
// matches to a machine's heading.
struct PageShot {
    int machine;
    QString file;    // the picture's name in the folder
    QString address; // D:\...
    QString heading;
    QString failure; // empty once written
};

// Waits for the load to end, or the time to run out; true when it loaded.
bool loadAndWait(qt::WebEngineBrowser& view, const QUrl& url)
{
    // The loop ends on whichever comes first, loadFinished or the timer; on a time out loaded is
    // still false.
    QEventLoop loop;
    bool loaded = false;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    const QMetaObject::Connection finished =
        QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool ok) {
            loaded = ok;
            loop.quit();
        });
    timeout.start(LoadTimeoutMilliseconds);
    view.open(url);
    loop.exec();
    // Disconnected before the settling wait, so that a further loadFinished can neither change the
    // outcome nor cut that wait short.
    QObject::disconnect(finished);
    if (loaded) {
        QTimer::singleShot(SettleMilliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return loaded;
}

void writeSheet(const QString& folder, const std::vector<PageShot>& shots, const std::vector<MachineChecked>& machines)
{
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Quorant pages</title>\n"
        "<style>body{font-family:sans-serif;background:#eee}figure{display:inline-block;vertical-align:top;"
        "margin:8px;width:min-content}img{border:1px solid #888}figcaption{font-size:small}.failed{color:#a00}"
        "</style></head><body>\n<h1>Quorant pages</h1>\n");
    for (const MachineChecked& machine : machines) {
        html += QStringLiteral("<h2>machine %1 %2</h2>\n")
                    .arg(machine.number)
                    .arg(QString::fromStdString(machine.designation).toHtmlEscaped());
        for (const PageShot& shot : shots) {
            if (shot.machine != machine.number)
                continue;
            // Both texts go into one arg call, so a %20 in an address is not taken for a place to
            // fill.
            const QString caption =
                QStringLiteral("%1<br>\"%2\"").arg(shot.address.toHtmlEscaped(), shot.heading.toHtmlEscaped());
            // The picture links to itself in full size; a browser 1000 pixels wide is shown at
            // 1000 / 4 = 250.
            if (shot.failure.isEmpty())
                html += QStringLiteral("<figure><a href=\"%1\"><img src=\"%1\" alt=\"%1\" width=\"%2\"></a>"
                                       "<figcaption>%3</figcaption></figure>\n")
                            .arg(shot.file)
                            .arg(machine.browserSize.width() / SheetScale)
                            .arg(caption);
            else
                html += QStringLiteral("<figure class=\"failed\"><figcaption>%1<br>%2</figcaption></figure>\n")
                            .arg(caption, shot.failure.toHtmlEscaped());
        }
    }
    html += QStringLiteral("</body></html>\n");
    QFile sheet(QDir(folder).filePath(QStringLiteral("pages.html")));
    if (sheet.open(QIODevice::WriteOnly | QIODevice::Truncate))
        sheet.write(html.toUtf8());
}

} // namespace

void renderPages(const std::vector<MachineChecked>& machines, const posix::DriveMap& drives, const QString& folder,
                 Section& out)
{
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        out.error("render-folder", "the folder " + folder.toStdString() + " cannot be made");
        return;
    }
    std::vector<PageShot> shots;
    for (const MachineChecked& machine : machines) {
        // The panel's browser as the viewer sets it up.
        qt::WebEngineBrowser view;
        qt::setUpBrowser(view, BrowserSettings{}, drives);
        view.resize(machine.browserSize);
        view.show();
        // Counts from 1 again for each machine and is padded to three digits: the seventh page of
        // machine 2 is machine2-page007.png.
        int number = 0;
        for (const PageReached& page : machine.pages) {
            PageShot shot{
                machine.number,
                QStringLiteral("machine%1-page%2.png").arg(machine.number).arg(++number, 3, 10, QLatin1Char('0')),
                page.address,
                QString::fromStdString(page.heading),
                {}};
            // The picture is only attempted after a successful load, so the first failure is the
            // one kept.
            if (!loadAndWait(view, page.url))
                shot.failure =
                    QStringLiteral("the page has not loaded within %1 s").arg(LoadTimeoutMilliseconds / 1000);
            else if (!view.grab().save(QDir(folder).filePath(shot.file), "PNG"))
                shot.failure = QStringLiteral("the picture cannot be written");
            if (!shot.failure.isEmpty())
                out.warning("render-failed", shot.address.toStdString() + ": " + shot.failure.toStdString());
            shots.push_back(std::move(shot));
        }
    }
    writeSheet(folder, shots, machines);
    out.fact("pages shown", std::to_string(shots.size()));
    out.fact("page sheet", QDir(folder).filePath(QStringLiteral("pages.html")).toStdString());
}

} // namespace quorant::check
