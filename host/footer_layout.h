#pragma once

// Where the footer draws its buttons, in one home for the footer widget and
// for quorant-check, which tells the size of each face without a display.
// Lengths are whole pixels; the label's line height is the caller's, who
// measures text its own way.
namespace quorant::footer_layout {

// Labels stay legible on the smallest panel: a seventh of the footer's
// height, never less than this many of the screen's pixels.
inline constexpr int MinimumLabelPixels = 12;

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The label's font size in pixels for a footer this high; minimumPixels is
// MinimumLabelPixels in the caller's pixels.
int labelPixelSize(int footerHeight, int minimumPixels);

// Button number's place in a footer of this size: eleven places of equal
// width, a small gap keeping neighbours apart.
Box buttonBox(int number, int footerWidth, int footerHeight);

// The square face in a button of this size, centred at its top, with the
// label's line below it (0 for a button without a label).
Box faceBox(int buttonWidth, int buttonHeight, int labelHeight);

} // namespace quorant::footer_layout
