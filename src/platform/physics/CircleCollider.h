#pragma once
// A solid (or trigger) circle, scaled by its object's scale.

#include "platform/core/Inspect.h"
#include "platform/physics/Collider.h"

namespace gb {

class CircleCollider : public Collider {
public:
    float radius = 0.5f;  ///< local units
    Vec2 offset;          ///< centre in local units

    GB_INSPECT(CircleCollider, radius, offset, isTrigger)

protected:
    ShapeId Build(PhysicsWorld& world, BodyId body, const ColliderFrame& frame, const ShapeDef& def,
                  std::string* error) const override;
    void Signature(OwnValues& out) const override;
};

}  // namespace gb
