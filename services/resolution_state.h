#pragma once

#include <cstdint>
#include <string>

namespace quorant {

// The running screen as HoleAufloesung found it at the latest start-up.
struct ResolutionState {
    std::int16_t ScreenResolution = 0;
    std::wstring ResolutionText;
    float FactorX = 0;
    float FactorY = 0;
    float ScreenTwipsPerPixelX = 0;
    float ScreenTwipsPerPixelY = 0;
    bool ArabicClient = false;
};

} // namespace quorant
