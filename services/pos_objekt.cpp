/*
 * Fits one child control to the running screen: first the twips that stand for a pixel, which the
 * scaling of the extents needs, then the font if asked, then height, left, top and width through
 * one shared lambda. Vertical extents and the font follow FactorY, horizontal extents FactorX.
 * Properties are read and written inside the Trap.
 */
#include "services/m_global.h"

#include "host/heading.h"
#include "host/text.h"
#include "host/trap.h"
#include "services/resolution_state.h"

#include <cmath>

namespace quorant {

namespace {

// A pixelTwips still at 0 when scaled() uses it ends in this failure too, not in an infinite
// extent.
float divide(float dividend, float divisor)
{
    if (divisor == 0)
        throw Failure::runtime(errors::DivisionByZero);
    return dividend / divisor;
}

// The current extent scaled and cut down to whole screen pixels, every
// intermediate held as a 32-bit float.
float scaled(float current, float factor, float pixelTwips, float screenTwipsPerPixel)
{
    // With 1000 twips, a factor of 0.8 and 15 twips per pixel for both: 800, cut to 53 pixels,
    // gives 795 twips.
    const float product = current * factor;
    const float pixels = std::floor(divide(product, pixelTwips));
    return pixels * screenTwipsPerPixel;
}

// The floor comes first, so toInt16 gets a whole number and has no fraction left to round.
std::int16_t floorToInt16(double value) { return Variant::r8(std::floor(value)).toInt16(); }

} // namespace

void PosObjekt(ErrorChannel& errors, const ResolutionState& r, ChildControl& Obj, const Placement& p)
{
    Trap trap(errors, L"PosObjekt");
    const bool rescale = r.ScreenResolution != p.DesignResolution;
    float PixelTwipsX = 0;
    float PixelTwipsY = 0;
    std::int16_t Size = 0;

    // The screen's twips count twice: 12 on the screen against 15 in the design gives 144 / 15 =
    // 9.6. Where both are equal, the result is that same value.
    trap.step([&] { PixelTwipsX = divide(r.ScreenTwipsPerPixelX * r.ScreenTwipsPerPixelX, p.DesignTwipsPerPixelX); });
    trap.step([&] { PixelTwipsY = divide(r.ScreenTwipsPerPixelY * r.ScreenTwipsPerPixelY, p.DesignTwipsPerPixelY); });

    if (p.ScaleFont) {
        trap.step([&] { Size = Obj.getProperty(property::FontSize).toInt16(); });
        if (rescale) {
            // Read again as a double, so that a fraction of the size counts in the product: 9.75 x
            // 0.8 = 7.8 gives 7, which the next step raises to a minimum of 8.
            trap.step([&] { Size = floorToInt16(Obj.getProperty(property::FontSize).toDouble() * r.FactorY); });
            // The minimum applies to a rescaled font only; at the design width a smaller size
            // stays as it is.
            trap.step([&] {
                if (Size < p.MinFontSize)
                    Size = p.MinFontSize;
            });
        }
        if (upperCase(Obj.className()) == upperCase(std::wstring(Heading::ClassName))) {
            // A heading takes its size through the font class, "LSU14" for 14, and its FontSize is
            // not written.
            trap.step([&] { Obj.putProperty(property::FontClass, Variant::string(L"LSU" + std::to_wstring(Size))); });
            if (!p.KeepAlignment && r.ArabicClient) {
                // Only 0 to 2 move up by 3, to 3 to 5. A heading already set for right-to-left
                // stays put, so placing it twice does not shift it twice.
                const bool leftToRightAlignment = trap.test([&] {
                    const std::int16_t alignment = Obj.getProperty(property::Alignment).toInt16();
                    return alignment >= 0 && alignment <= 2;
                });
                if (leftToRightAlignment) {
                    trap.step([&] {
                        const std::int16_t alignment = Obj.getProperty(property::Alignment).toInt16();
                        Obj.putProperty(property::Alignment, Variant::i2(static_cast<std::int16_t>(alignment + 3)));
                    });
                }
            }
        } else {
            trap.step([&] { Obj.putProperty(property::FontSize, Variant::i2(Size)); });
        }
    }

    const auto placeExtent = [&](std::wstring_view name, float newValue, float factor, float pixelTwips,
                                 float screenTwipsPerPixel) {
        trap.step([&] {
            // A given value is written as it is, without scaling. With none given and the screen
            // at the design width, the property is not touched.
            if (newValue != 0) {
                Obj.putProperty(name, Variant::r4(newValue));
            } else if (rescale) {
                const float current = Obj.getProperty(name).toFloat();
                Obj.putProperty(name, Variant::r4(scaled(current, factor, pixelTwips, screenTwipsPerPixel)));
            }
        });
    };
    placeExtent(property::Height, p.NewHeight, r.FactorY, PixelTwipsY, r.ScreenTwipsPerPixelY);
    placeExtent(property::Left, p.NewLeft, r.FactorX, PixelTwipsX, r.ScreenTwipsPerPixelX);
    placeExtent(property::Top, p.NewTop, r.FactorY, PixelTwipsY, r.ScreenTwipsPerPixelY);
    placeExtent(property::Width, p.NewWidth, r.FactorX, PixelTwipsX, r.ScreenTwipsPerPixelX);
}

} // namespace quorant
