#pragma once

namespace quorant {

// The container's side of the control's own surface.
class Container {
public:
    virtual ~Container() = default;

    // The control's own extents, twips.
    virtual void setHeight(float twips) = 0;
    virtual void setWidth(float twips) = 0;
    // Persistent drawing of the surface; a platform without it repaints.
    virtual void setAutoRedraw(bool on) = 0;
};

} // namespace quorant
