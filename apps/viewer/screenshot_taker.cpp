#include "apps/viewer/screenshot_taker.h"

#include "control/quorant.h"
#include "platform/qt/heading_widget.h"
#include "platform/qt/quorant_widget.h"
#include "platform/qt/web_engine_browser.h"

#include <QCoreApplication>
#include <QPixmap>

#include <cstdio>

namespace quorant::viewer {

namespace {

constexpr int PollMilliseconds = 50;
// Time for the page's pictures and the widgets to be drawn once loaded.
constexpr int SettleMilliseconds = 800;

} // namespace

ScreenshotTaker::ScreenshotTaker(QuorantWidget& control, QString file, int timeoutSeconds, QObject* parent)
    : QObject(parent), control_(control), file_(std::move(file)), timeoutSeconds_(timeoutSeconds)
{
    connect(control_.browser(), &QWebEngineView::loadFinished, this, [this](bool ok) {
        loaded_ = ok;
        if (!ok)
            lastLoadError_ = control_.browser()->url().toDisplayString();
    });
    connect(&poll_, &QTimer::timeout, this, &ScreenshotTaker::check);
    elapsed_.start();
    poll_.start(PollMilliseconds);
}

void ScreenshotTaker::check()
{
    const std::wstring& startPage = control_.control().members().StartPage;
    if (startPage.empty()) {
        fail(QStringLiteral("no start page: the machine \"%1\" has no catalogue page under the documentation folders")
                 .arg(QString::fromStdWString(control_.control().members().MachineDesignation)));
        return;
    }
    const WebEngineBrowser* browser = control_.browser();
    // The browser's own pages (a page that cannot be found, say) come as data.
    if (loaded_ && browser->url().scheme() == QLatin1String("data")) {
        fail(QStringLiteral("the start page %1 cannot be shown: %2")
                 .arg(QString::fromStdWString(startPage), browser->locationName()));
        return;
    }
    const QString heading = control_.heading()->text();
    const bool shown = loaded_ && !browser->isBusy() && !control_.isBrowserTimerActive() &&
                       heading == browser->locationName() && heading != QString::fromWCharArray(Quorant::ProgressText);
    if (shown) {
        poll_.stop();
        QTimer::singleShot(SettleMilliseconds, this, &ScreenshotTaker::capture);
        return;
    }
    if (elapsed_.elapsed() > timeoutSeconds_ * 1000LL) {
        const QString page = QString::fromStdWString(startPage);
        fail(lastLoadError_.isEmpty()
                 ? QStringLiteral("the start page %1 has not loaded within %2 s").arg(page).arg(timeoutSeconds_)
                 : QStringLiteral("the start page %1 could not be loaded (%2)").arg(page, lastLoadError_));
    }
}

void ScreenshotTaker::capture()
{
    const QPixmap picture = control_.grab();
    if (!picture.save(file_, "PNG")) {
        fail(QStringLiteral("the screenshot cannot be written to %1").arg(file_));
        return;
    }
    std::fprintf(stdout, "quorant-viewer: screenshot of %dx%d written to %s\n", picture.width(), picture.height(),
                 qPrintable(file_));
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

void ScreenshotTaker::fail(const QString& why)
{
    poll_.stop();
    std::fprintf(stderr, "quorant-viewer: %s\n", qPrintable(why));
    QCoreApplication::exit(1);
}

} // namespace quorant::viewer
