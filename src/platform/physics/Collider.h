#pragma once
// Base of the collider behaviours: one physics shape on the body of the nearest Rigidbody on
// this object or an ancestor, or on a static body that follows this object when there is none.

#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/physics/PhysicsWorld.h"

namespace gb {

class Object;
class PhysicsSystem;

/// Maps a collider's local points (before scale) to its body's frame in world units.
struct ColliderFrame {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Length factor for radii (the frame is a rotation with uniform scale, or close to one).
    float Scale() const;
};

class Collider : public Behaviour {
public:
    /// A trigger is a sensor: it reports overlaps and never deflects.
    bool isTrigger = false;
    float restitution = 0;  // the larger of two touching shapes' values applies
    float friction = 0;     // the game plays without friction
    float density = 1;      // mass per square world unit, dynamic bodies only
    /// Colliders sharing a non-zero group pass through each other.
    int16_t passGroup = 0;
    /// Reported to the other side of a contact; empty: this object's tag.
    std::string tag;

    /// The tag contacts report for this collider.
    const std::string& Tag() const;
    /// Why the last shape could not be built ("" when it was).
    const std::string& error() const { return error_; }
    /// The live shape, or a zero handle before the first fixed step or after an error.
    ShapeId shape() const { return shape_; }

    void Awake() final;

protected:
    friend class PhysicsSystem;
    /// Adds the shape to `body`; a zero handle with the reason in `error` on bad values.
    virtual ShapeId Build(PhysicsWorld& world, BodyId body, const ColliderFrame& frame,
                          const ShapeDef& def, std::string* error) const = 0;
    /// Room for the values of a collider's own that its shape is built from.
    using OwnValues = std::array<float, 6>;
    /// Writes every value of its own the shape is built from into `out` (zeros beyond them), so
    /// a change is noticed and the shape rebuilt.
    virtual void Signature(OwnValues& out) const = 0;

private:
    PhysicsSystem* system_ = nullptr;  // the system it is registered with
    ShapeId shape_;
    std::string error_;
};

}  // namespace gb
