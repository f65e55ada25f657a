#include "platform/physics/BoxCollider.h"

namespace gb {

ShapeId BoxCollider::Build(PhysicsWorld& world, BodyId body, const ColliderFrame& frame,
                           const ShapeDef& def, std::string* error) const {
    Vec2 h = size * 0.5f;
    // Corners through the frame: a turned or stretched box stays exact.
    const Vec2 corners[4] = {
        frame.Apply(offset + Vec2{-h.x, -h.y}), frame.Apply(offset + Vec2{h.x, -h.y}),
        frame.Apply(offset + Vec2{h.x, h.y}), frame.Apply(offset + Vec2{-h.x, h.y})};
    return world.AddPolygon(body, corners, def, error);
}

void BoxCollider::Signature(OwnValues& out) const {
    out = {size.x, size.y, offset.x, offset.y};
}

}  // namespace gb
