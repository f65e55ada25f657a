/*
 * Sends velocity and type changes to the live physics body, or keeps them for a body yet to come.
 * World() decides which: it gives null unless the system is set and the handle is alive.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/physics/PhysicsSystem.h"

namespace gb {

PhysicsWorld* Rigidbody::World() const {
    if (!system_ || !system_->world().IsAlive(body_)) return nullptr;
    return &system_->world();
}

Vec2 Rigidbody::velocity() const {
    PhysicsWorld* w = World();
    return w ? w->LinearVelocity(body_) : startVelocity_;
}

void Rigidbody::SetVelocity(Vec2 v) {
    // A non-finite value is dropped without notice and the old velocity stays.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
    startVelocity_ = v;
    if (PhysicsWorld* w = World()) w->SetLinearVelocity(body_, v);
}

float Rigidbody::angularVelocity() const {
    PhysicsWorld* w = World();
    return w ? w->AngularVelocity(body_) : startAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    startAngularVelocity_ = degreesPerSecond;
    if (PhysicsWorld* w = World()) w->SetAngularVelocity(body_, degreesPerSecond);
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Stored even with no body, since isKinematic() reads this field.
    type = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    if (PhysicsWorld* w = World()) w->SetType(body_, type);
}

void Rigidbody::Awake() {
    if (PhysicsSystem* system = PhysicsSystem::Of(engine())) system->Register(this);
}

}  // namespace gb
