/*
 * Times a click on a link and the way back, each until the new page has come and until it is
 * drawn. clickLink() opens the first step with begin(), the program reports the new page through
 * arrived(), and the frame probe then leads to drawn(). After the link step, drawn() waits and
 * opens the step back; after that one it calls report(). The steps share one clock and one
 * timeout, and a failure ends the application with 1.
 */
#include "apps/common/navigation_report.h"

#include "apps/common/process_memory.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QWebEngineView>

#include <cstdio>

namespace quorant {

namespace {

double millisecondsOf(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

} // namespace

NavigationReport::NavigationReport(QWebEngineView& view, const QString& link, std::function<bool()> goBack,
                                   QObject* parent)
    : QObject(parent), view_(view), link_(link), goBack_(std::move(goBack)), frame_(view)
{
    connect(&frame_, &FrameProbe::drawn, this, &NavigationReport::drawn);
    timeout_.setSingleShot(true);
    timeout_.setInterval(StepTimeoutSeconds * 1000);
    connect(&timeout_, &QTimer::timeout, this, [this] { fail(QStringLiteral("no new page after the step")); });
}

void NavigationReport::start() { QTimer::singleShot(SettleMilliseconds, this, &NavigationReport::clickLink); }

void NavigationReport::clickLink()
{
    // The href as written in the page, quoted for the script as JSON.
    const QByteArray href = QJsonDocument(QJsonArray{link_}).toJson(QJsonDocument::Compact);
    // A JSON document's top level is an array here, hence the [0]: a link a.html becomes
    // ["a.html"][0]. getAttribute() gives the href as written, where l.href would give the
    // resolved address. Scrolling comes before measuring because the rectangle is relative to the
    // visible area.
    const QString script = QStringLiteral("(() => { const a = Array.from(document.links)"
                                          ".find(l => l.getAttribute('href') === %1[0]);"
                                          "if (!a) return null; a.scrollIntoView({block: 'nearest'});"
                                          "const r = a.getBoundingClientRect();"
                                          "return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                               .arg(QString::fromUtf8(href));
    view_.page()->runJavaScript(script, [this](const QVariant& centre) {
        const QVariantList xy = centre.toList();
        QWidget* input = view_.focusProxy();
        // A null from the script becomes an empty list, so a missing link ends here.
        if (xy.size() != 2 || !input) {
            fail(QStringLiteral("no link to %1 on the page").arg(link_));
            return;
        }
        // The page's CSS pixels, scaled by the view's zoom.
        const QPointF at = QPointF(xy[0].toDouble(), xy[1].toDouble()) * view_.zoomFactor();
        // Opened before the click, so the time includes the handling of the input and an arrival
        // during it finds a step to belong to.
        begin(Step::Link);
        click(*input, at.toPoint());
    });
}

void NavigationReport::begin(Step step)
{
    step_ = step;
    hasArrived_ = false;
    leftUrl_ = view_.url();
    timeout_.start();
    clock_.start();
}

void NavigationReport::arrived()
{
    // A repeated sign would overwrite the time taken and start the probe anew; an unchanged
    // address means the old page is still shown.
    if (step_ == Step::None || hasArrived_ || view_.url() == leftUrl_)
        return;
    hasArrived_ = true;
    (step_ == Step::Link ? linkMs_ : backMs_) = millisecondsOf(clock_);
    frame_.start();
}

void NavigationReport::drawn()
{
    if (step_ == Step::Back) {
        report();
        return;
    }
    linkPaintedMs_ = millisecondsOf(clock_);
    // Closes the step for the pause, so that arrivals during it count for nothing and the timeout
    // cannot strike.
    step_ = Step::None;
    timeout_.stop();
    QTimer::singleShot(SettleMilliseconds, this, [this] {
        // goBack_ may bring the page at once, so the clock and the address left must be set before
        // it.
        begin(Step::Back);
        if (!goBack_())
            fail(QStringLiteral("no way back"));
    });
}

void NavigationReport::click(QWidget& target, QPoint at)
{
    const QPointF local(at);
    const QPointF global(target.mapToGlobal(at));
    // The pointer moves there before the button goes down. The buttons held are those after each
    // event, so the release has none. sendEvent() delivers at once and takes no ownership, so the
    // events can live on the stack.
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    for (QMouseEvent* event : {&move, &press, &release})
        QCoreApplication::sendEvent(&target, event);
}

void NavigationReport::fail(const QString& why)
{
    std::fprintf(stderr, "navigation: %s\n", qPrintable(why));
    QCoreApplication::exit(1);
}

void NavigationReport::report()
{
    // Taken first, so that reading the memory figures does not add to it.
    const double backPaintedMs = millisecondsOf(clock_);
    timeout_.stop();
    step_ = Step::None;
    const ProcessMemory memory = measureProcessMemory();
    std::printf("navigation: link-ms=%.1f link-painted-ms=%.1f back-ms=%.1f back-painted-ms=%.1f own-peak-kib=%ld "
                "processes=%d peak-kib=%ld pss-kib=%ld\n",
                linkMs_, linkPaintedMs_, backMs_, backPaintedMs, memory.ownPeak, memory.processes, memory.treePeak,
                memory.treePss);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

} // namespace quorant
