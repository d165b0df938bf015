#pragma once

#include "host/child_control.h"
#include "host/design.h"
#include "host/error_channel.h"

#include <cstdint>
#include <string>

namespace quorant {

class MGlobalState;
class ModuleInfo;
struct ResolutionState;

// The shared procedures of the component (module MGlobal). Each traps its
// own failures and reports them under its own name.

// Reads the running screen's resolution and works out the layout factors
// against the design width, the screen's twips per pixel and the Arabic
// flag, into state.resolution.
void HoleAufloesung(MGlobalState& state, std::int16_t DesignResolution);

// The component's name: its module's file name without folder and
// extension; empty when it cannot be had.
std::wstring HoleOCXNamen(ErrorChannel& errors, ModuleInfo& moduleInfo);

// What PosObjekt is asked to do with one child. An extent of 0 means "scale
// the current value".
struct Placement {
    float NewHeight = 0;
    float NewLeft = 0;
    float NewTop = 0;
    float NewWidth = 0;
    bool ScaleFont = false;
    std::int16_t MinFontSize = 8;
    std::int16_t DesignResolution = design::Resolution;
    std::int16_t DesignTwipsPerPixelX = design::TwipsPerPixel;
    std::int16_t DesignTwipsPerPixelY = design::TwipsPerPixel;
    bool KeepAlignment = false;
};

// Places one child for the running screen and adapts its font.
void PosObjekt(ErrorChannel& errors, const ResolutionState& resolution, ChildControl& Obj, const Placement& placement);

} // namespace quorant
