#pragma once
// Where a world visual draws: its object's local space mapped through the painter.

#include "platform/core/Object.h"
#include "platform/render/Painter.h"

namespace gb {

/// Sets the painter to draw in an object's local units (its and its parents' position,
/// rotation and scale on top of the painter's transform) and puts the transform back after.
class LocalDrawScope {
public:
    LocalDrawScope(Painter& painter, const Object& object);
    ~LocalDrawScope();
    LocalDrawScope(const LocalDrawScope&) = delete;
    LocalDrawScope& operator=(const LocalDrawScope&) = delete;

    /// The object's local-to-world transform.
    static Transform2D ToWorld(const Object& object);

private:
    Painter& painter_;
    Transform2D saved_;
};

}  // namespace gb
