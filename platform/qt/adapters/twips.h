#pragma once

#include <algorithm>
#include <cmath>

namespace quorant::qt {

// Twips to the nearest whole pixel.
inline int twipsToPixels(float twips, float twipsPerPixel)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

// For sizes: never below 0.
inline int twipsToSize(float twips, float twipsPerPixel) { return std::max(0, twipsToPixels(twips, twipsPerPixel)); }

} // namespace quorant::qt
