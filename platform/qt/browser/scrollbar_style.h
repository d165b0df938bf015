#pragma once

#include <QRgb>
#include <QWebEngineScript>

namespace quorant::qt {

// The width of the catalogue pages' scrollbars with the panel's style.
constexpr int WideScrollbarWidth = 32;
// The shortest their thumb gets, however long the page: in proportion, a
// list of thousands of rows would leave a finger a few pixels to hold.
constexpr int WideScrollbarThumbLength = 2 * WideScrollbarWidth;
// The thumb's colour at rest, and its edge in the track's colour, inside
// its length and width.
constexpr QRgb WideScrollbarThumbColour = qRgb(0x6d, 0x8a, 0xa8);
constexpr int WideScrollbarThumbBorder = 5;
// The engine's own scrollbars, for presses that must reach them.
constexpr int EngineScrollbarWidth = 16;

// A script that gives every page and frame scrollbars of
// WideScrollbarWidth pixels, in the panel's colours; safe to run again.
QWebEngineScript wideScrollbarScript();

} // namespace quorant::qt
