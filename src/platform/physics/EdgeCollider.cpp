/*
 * Builds a chain or a loop from a list of points moved into the body's frame. An explicit loop
 * uses its chosen side; an open line whose ends meet also becomes a loop, with its solid side
 * worked out from twoSided and the winding.
 */
#include "platform/physics/EdgeCollider.h"

#include "platform/physics/Polyline.h"

namespace gb {

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    // Signature carries this count in place of the points, so every call changes it, even with
    // equal points.
    ++revision_;
}

ShapeId EdgeCollider::Build(PhysicsWorld& world, BodyId body, const ColliderFrame& frame,
                            const ShapeDef& def, std::string* error) const {
    std::vector<Vec2> placed;
    placed.reserve(points_.size());
    for (Vec2 p : points_) placed.push_back(frame.Apply(p + offset));
    if (loop) return world.AddLoop(body, placed, side, def, error);
    // Four is the least: a triangle plus its repeated first point.
    bool closed =
        placed.size() >= 4 && Vec2::Distance(placed.front(), placed.back()) < kMinPointSpacing;
    if (!closed) return world.AddChain(body, placed, twoSided, def, error);
    // One-sided lines are solid on the right of travel: inside a clockwise ring.
    LoopSide closedSide = twoSided                     ? LoopSide::Both
                          : SignedArea2(placed) < 0.0f ? LoopSide::Inward
                                                       : LoopSide::Outward;
    return world.AddLoop(body, placed, closedSide, def, error);
}

void EdgeCollider::Signature(OwnValues& out) const {
    out = {static_cast<float>(revision_), loop ? 1.0f : 0.0f, static_cast<float>(side),
           twoSided ? 1.0f : 0.0f, offset.x, offset.y};
}

}  // namespace gb
