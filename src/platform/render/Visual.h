#pragma once
// A behaviour that draws its object in the world. The world renderer draws every shown, enabled
// visual each frame through the main camera, farthest (largest z) first.

#include "platform/core/Behaviour.h"
#include "platform/render/Painter.h"

namespace gb {

class Visual : public Behaviour {
public:
    Color color;                          ///< tint; shapes multiply their own colours by it
    BlendMode blend = BlendMode::Alpha;
    int sortingOrder = 0;                 ///< among equal depths, higher draws later (on top)

    /// Draws in world units: the painter's transform maps world coordinates to pixels.
    virtual void Draw(Painter& painter) = 0;
};

}  // namespace gb
