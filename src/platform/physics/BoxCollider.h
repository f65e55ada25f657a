#pragma once
// A solid (or trigger) rectangle, turned and scaled with its object.

#include "platform/core/Inspect.h"
#include "platform/physics/Collider.h"

namespace gb {

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};  ///< full width and height in local units
    Vec2 offset;      ///< centre in local units

    GB_INSPECT(BoxCollider, size, offset, isTrigger)

protected:
    ShapeId Build(PhysicsWorld& world, BodyId body, const ColliderFrame& frame, const ShapeDef& def,
                  std::string* error) const override;
    void Signature(OwnValues& out) const override;
};

}  // namespace gb
