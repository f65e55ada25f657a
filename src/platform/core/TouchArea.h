#pragma once
// A world-space area of an object that takes pointer presses: the engine sends OnPointerDown to
// the object's behaviours when a press lands in it, and OnPointerUp when that pointer lifts.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace gb {

class TouchArea : public Behaviour {
public:
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vec2 offset;          ///< centre in the object's local space
    Vec2 size{1, 1};      ///< box width and height in local units
    float radius = 0.5f;  ///< circle radius in local units

    const char* TypeName() const override { return "TouchArea"; }
    /// Whether a world point lies in the area, with the object's position, rotation and scale.
    bool Contains(Vec2 world) const;
};

}  // namespace gb
