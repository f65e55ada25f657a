#pragma once
// A polyline of edges: an open chain (two-sided by default) or a closed loop solid on one or
// both sides. An open chain whose last point repeats its first is treated as a loop, which
// saves Box2D's seam at the join.

#include <vector>

#include "platform/core/Inspect.h"
#include "platform/physics/Collider.h"

namespace gb {

class EdgeCollider : public Collider {
public:
    using Side = LoopSide;

    /// Closed: the last point joins the first.
    bool loop = false;
    /// Loops only: which side of the closed line is solid.
    LoopSide side = LoopSide::Both;
    /// Open chains only: solid from both sides; one-sided chains are solid on the right of the
    /// direction of travel (a clockwise circle holds a ball inside).
    bool twoSided = true;
    Vec2 offset;  ///< added to every point, local units

    /// Replaces the points (local units); the shape is rebuilt at the next fixed step.
    void SetPoints(std::vector<Vec2> points);
    const std::vector<Vec2>& points() const { return points_; }
    /// Number of points as given, e.g. 33 for a 32-segment circle whose last repeats the first.
    int PointCount() const { return static_cast<int>(points_.size()); }

    GB_INSPECT(EdgeCollider, loop, twoSided, offset)

protected:
    ShapeId Build(PhysicsWorld& world, BodyId body, const ColliderFrame& frame, const ShapeDef& def,
                  std::string* error) const override;
    void Signature(OwnValues& out) const override;

private:
    std::vector<Vec2> points_;
    uint32_t revision_ = 0;
};

}  // namespace gb
