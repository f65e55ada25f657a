#pragma once
// Makes its object one physics body. Colliders on the object and on children without their own
// Rigidbody are the body's shapes. Dynamic bodies move their object; static and kinematic
// bodies follow it (a kinematic body pushes what lies in its way as it follows).

#include "platform/core/Behaviour.h"
#include "platform/core/Inspect.h"
#include "platform/physics/PhysicsTypes.h"

namespace gb {

class PhysicsSystem;
class PhysicsWorld;

class Rigidbody : public Behaviour {
public:
    using Type = BodyType;

    /// Changes take effect at the next fixed step; SetKinematic applies at once.
    BodyType type = BodyType::Dynamic;
    /// Continuous collision against every other body (fast balls).
    bool bullet = false;
    /// Off static shapes a dynamic body leaves at the speed it came in with.
    bool keepSpeedOnStaticBounces = false;

    /// World units per second; before the body exists, the value it will start with.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    bool isKinematic() const { return type == BodyType::Kinematic; }
    /// Switches between kinematic and dynamic now (outside a physics step, which is always
    /// the case for game code).
    void SetKinematic(bool kinematic);

    /// The body's handle in PhysicsSystem::world(), zero until the first fixed step.
    BodyId body() const { return body_; }

    void Awake() final;

    GB_INSPECT(Rigidbody, bullet, keepSpeedOnStaticBounces)

private:
    friend class PhysicsSystem;
    PhysicsWorld* World() const;

    PhysicsSystem* system_ = nullptr;  // set while the body exists
    BodyId body_;
    Vec2 startVelocity_;
    float startAngularVelocity_ = 0;
};

}  // namespace gb
