#include "platform/qt/browser/page_zoom.h"

#include "platform/qt/widgets/screen_pixels.h"

#include <QShortcut>
#include <QWebEngineView>

namespace quorant::qt {

PageZoom::PageZoom(QWebEngineView* view) : QObject(view), view_(view)
{
    auto* resetKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), view);
    resetKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(resetKey, &QShortcut::activated, this, &PageZoom::reset);
}

void PageZoom::setDefault(double factor)
{
    default_ = factor;
    reset();
}

// A CSS pixel is a screen pixel at the zoom of 1.
void PageZoom::reset() { view_->setZoomFactor(default_ / ScreenPixels(*view_).ratio()); }

} // namespace quorant::qt
