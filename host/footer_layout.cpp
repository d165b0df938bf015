/*
 * Divides the footer into button places by integer arithmetic and fits label and face to them.
 */
#include "host/footer_layout.h"

#include "host/footer.h"

#include <algorithm>

namespace quorant::footer_layout {

namespace {

int marginOf(int footerHeight) { return std::max(1, footerHeight / 30); }

} // namespace

int labelPixelSize(int footerHeight, int minimumPixels) { return std::max(minimumPixels, footerHeight / 7); }

Box buttonBox(int number, int footerWidth, int footerHeight)
{
    const int margin = marginOf(footerHeight);
    // Both edges come from the full width, so rounding never adds up: at width 1280, button 1
    // spans 0 to 116 and button 2 116 to 232, before margins.
    const int left = (number - 1) * footerWidth / Footer::ButtonCount;
    const int right = number * footerWidth / Footer::ButtonCount;
    return Box{left + margin, margin, right - left - 2 * margin, footerHeight - 2 * margin};
}

Box faceBox(int buttonWidth, int buttonHeight, int labelHeight)
{
    // A label taller than the button gives side 0, not a negative size.
    const int side = std::max(0, std::min(buttonWidth, buttonHeight - labelHeight));
    return Box{(buttonWidth - side) / 2, 0, side, side};
}

} // namespace quorant::footer_layout
