#pragma once

#include <QString>

class QWidget;

namespace quorant::qt {

// The control counts in the screen's own pixels: at the resolution 1280 it
// covers 1280 × 1024 of them, and its texts, notices and page look the
// same, whatever Qt's scaling (Xft.dpi, QT_FONT_DPI, QT_SCALE_FACTOR, a
// Wayland output's scale) makes of a logical pixel. Qt's widgets count in
// logical pixels, each of them the device pixel ratio of the screen's
// pixels; this turns the one into the other for a widget's screen.
class ScreenPixels {
public:
    explicit ScreenPixels(const QWidget& widget);
    // For a picture drawn at this device pixel ratio.
    explicit ScreenPixels(qreal ratio);

    // Screen pixels per logical pixel, 1 where Qt does not scale.
    qreal ratio() const noexcept { return ratio_; }
    // An edge at this many screen pixels, in whole logical pixels at or
    // before it: neighbours stay neighbours, and the last edge stays on
    // the screen.
    int edge(int pixels) const;
    // A length such as a font's or a margin's, to the nearest logical
    // pixel and at least 1 (0 stays 0).
    int length(int pixels) const;
    // A style sheet with each of its "Npx" as the same length in logical
    // pixels.
    QString style(const QString& sheet) const;

private:
    qreal ratio_;
};

} // namespace quorant::qt
