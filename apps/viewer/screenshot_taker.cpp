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
        fail(QStringLiteral("the page %1 has not loaded within %2 s")
                 .arg(control_.url().toDisplayString())
                 .arg(timeoutSeconds));
    });
    timeout_.start(timeoutSeconds * 1000);
}

void ScreenshotTaker::loaded(bool ok)
{
    if (capturing_)
        return;
    // The heading shows the page's name: the page's, or that of the panel
    // page the browser shows in its place (no start page, say).
    if (!ok) {
        const QUrl page = control_.url();
        fail(page.isEmpty() ? QStringLiteral("the page could not be shown: %1").arg(control_.headingText())
                            : QStringLiteral("the page could not be shown: %1 (%2)")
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
    // One line says what the picture shows, for a build server's log.
    std::fprintf(stdout, "quorant-viewer: screenshot of %dx%d written to %s: page %s, heading \"%s\"\n",
                 picture.width(), picture.height(), qPrintable(file_), qPrintable(control_.url().toDisplayString()),
                 qPrintable(control_.headingText()));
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
