/*
 * Shared collider parts: radius scaling, the reported tag and registration on waking.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/PhysicsSystem.h"

namespace gb {

float ColliderFrame::Scale() const {
    // Square root of the area factor: scales 2 and 8 give 4, mirrored or not.
    return std::sqrt(std::fabs(a * d - b * c));
}

const std::string& Collider::Tag() const {
    return tag.empty() ? object()->tag : tag;
}

void Collider::Awake() {
    // With no system yet, its constructor registers this collider later.
    if (PhysicsSystem* system = PhysicsSystem::Of(engine())) system->Register(this);
}

}  // namespace gb
