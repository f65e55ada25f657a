/*
 * Tests a world point against a box or circle after moving it into the object's local space; edges
 * count as inside.
 */
#include "platform/core/TouchArea.h"

#include "platform/core/Object.h"

namespace gb {

bool TouchArea::Contains(Vec2 world) const {
    Vec2 local = object()->InverseTransformPoint(world) - offset;
    if (shape == Shape::Circle) return local.LengthSquared() <= radius * radius;
    return local.x >= -size.x / 2 && local.x <= size.x / 2 && local.y >= -size.y / 2 &&
           local.y <= size.y / 2;
}

}  // namespace gb
