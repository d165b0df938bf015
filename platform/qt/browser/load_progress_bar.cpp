#include "platform/qt/browser/load_progress_bar.h"

#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/widgets/maker_colours.h"

#include <QEvent>
#include <QPainter>

namespace quorant::qt {

namespace {

// How often a running load is looked at: only while one runs.
constexpr int LookMilliseconds = 100;
// The track under the fill, the wide scrollbars' track colour.
const QColor Track(0xe4, 0xe9, 0xef);

} // namespace

LoadProgressBar::LoadProgressBar(WebEngineBrowser& browser) : QWidget(&browser), browser_(browser)
{
    setObjectName(QStringLiteral("LoadProgress"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    watch_.setInterval(LookMilliseconds);
    connect(&watch_, &QTimer::timeout, this, &LoadProgressBar::look);
    connect(&browser_, &QWebEngineView::loadStarted, this, &LoadProgressBar::loadStarted);
    connect(&browser_, &QWebEngineView::loadProgress, this, [this](int percent) {
        progress_ = percent;
        if (isVisible())
            update();
    });
    browser_.installEventFilter(this);
    hide();
}

void LoadProgressBar::loadStarted()
{
    // A load that follows another before that one ended runs on from it.
    if (!watch_.isActive()) {
        running_.start();
        progress_ = 0;
        watch_.start();
    }
}

void LoadProgressBar::look()
{
    if (!browser_.isBusy()) {
        watch_.stop();
        hide();
        return;
    }
    if (!isVisible() && running_.elapsed() >= ShowAfterMilliseconds) {
        setGeometry(0, 0, browser_.width(), Thickness);
        show();
        raise();
    }
}

bool LoadProgressBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &browser_ && event->type() == QEvent::Resize)
        setGeometry(0, 0, browser_.width(), Thickness);
    return false;
}

void LoadProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Track);
    // A load is running even before the engine tells its first progress.
    const int shown = std::max(progress_, 10);
    painter.fillRect(QRect(0, 0, width() * shown / 100, height()), MakerNavy);
}

} // namespace quorant::qt
