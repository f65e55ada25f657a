/*
 * Turns a local centre and radius into one physics circle on the body.
 */
#include "platform/physics/CircleCollider.h"

namespace gb {

ShapeId CircleCollider::Build(PhysicsWorld& world, BodyId body, const ColliderFrame& frame,
                              const ShapeDef& def, std::string* error) const {
    // The radius takes a single factor, so uneven scaling still gives a circle.
    return world.AddCircle(body, frame.Apply(offset), radius * frame.Scale(), def, error);
}

void CircleCollider::Signature(OwnValues& out) const {
    out = {radius, offset.x, offset.y};
}

}  // namespace gb
