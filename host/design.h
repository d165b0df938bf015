#pragma once

#include <array>
#include <cstdint>

// The control's design form, the one home of its measures: the screen it is
// laid out for, and where its children sit before start-up. Lengths are
// twips, 1/1440 inch.
namespace quorant::design {

// The design screen: 1280 x 1024 pixels at 15 twips per pixel.
inline constexpr std::int16_t Resolution = 1280;
inline constexpr std::int16_t TwipsPerPixel = 15;
inline constexpr float FormWidth = 19200;
inline constexpr float FormHeight = 15360;

// The screens the panel is laid out for, widest first: their widths, which
// the resolution variable names, and their lines.
struct Screen {
    std::int16_t Width;
    std::int16_t Lines;
};
inline constexpr std::array<Screen, 3> Screens{{{1280, 1024}, {1024, 768}, {800, 600}}};

// The lines of a screen the panel is laid out for; 0 for any other width.
constexpr std::int16_t linesOf(std::int16_t width) noexcept
{
    for (const Screen& screen : Screens)
        if (screen.Width == width)
            return screen.Lines;
    return 0;
}

// Where a child sits, in twips.
struct Extent {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
};

// The children as the control's description places them.
inline constexpr Extent Header{0, 0, FormWidth, 1560};
inline constexpr Extent Heading{0, 1560, FormWidth, 680};
inline constexpr Extent Browser{135, 5010, 5400, 3735};
inline constexpr Extent Footer{0, 13740, FormWidth, 1620};

} // namespace quorant::design
