#pragma once

#include "platform/container.h"

class QWidget;

namespace quorant {
class ScreenMetrics;
}

namespace quorant::qt {

// The container's side of the control's own surface: its height and width
// in twips fix the widget's size in pixels.
class QtContainer final : public Container {
public:
    QtContainer(QWidget& widget, const ScreenMetrics& screen) : widget_(widget), screen_(screen) {}

    void setHeight(float twips) override;
    void setWidth(float twips) override;
    // Qt paints on demand, so there is nothing to keep: switching it off
    // repaints the surface.
    void setAutoRedraw(bool on) override;

private:
    QWidget& widget_;
    const ScreenMetrics& screen_;
};

} // namespace quorant::qt
