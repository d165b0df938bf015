#include "apps/viewer/screenshot_taker.h"

#include <quorant/quorant_widget.h>

#include <QCoreApplication>
#include <QPixmap>

#include <cstdio>

namespace quorant::viewer {

namespace {

// Time for the page's pictures and the widgets to be drawn once loaded.
constexpr int SettleMilliseconds = 800;

} // namespace

ScreenshotTaker::ScreenshotTaker(QuorantWidget& control, QString file, int timeoutSeconds, QObject* parent)
    : QObject(parent), control_(control), file_(std::move(file))
{
    connect(&control_, &QuorantWidget::pageLoaded, this, &ScreenshotTaker::loaded);
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this, timeoutSeconds] {
        fail(QStringLiteral("the start page %1 has not loaded within %2 s")
                 .arg(control_.url().toDisplayString())
                 .arg(timeoutSeconds));
    });
    timeout_.start(timeoutSeconds * 1000);
}

void ScreenshotTaker::loaded(bool ok)
{
    if (capturing_)
        return;
    // The heading shows the page's name: the start page's, or that of the
    // page the browser shows in its place (no start page, say).
    if (!ok) {
        const QUrl page = control_.url();
        // The browser's own pages come as data: their name says it all.
        fail(page.scheme() == QLatin1String("data")
                 ? QStringLiteral("the start page could not be shown: %1").arg(control_.headingText())
                 : QStringLiteral("the start page could not be shown: %1 (%2)")
                       .arg(control_.headingText(), page.toDisplayString()));
        return;
    }
    capturing_ = true;
    timeout_.stop();
    QTimer::singleShot(SettleMilliseconds, this, &ScreenshotTaker::capture);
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
    timeout_.stop();
    std::fprintf(stderr, "quorant-viewer: %s\n", qPrintable(why));
    QCoreApplication::exit(1);
}

} // namespace quorant::viewer
