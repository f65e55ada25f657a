#pragma once
// A paddle shot: flies from a paddle end toward the centre of the play field and on past it,
// and goes at its first contact, 250 units out, or when the round no longer wants it.

#include "platform/core/Core.h"

namespace gb {

class Rigidbody;

class ShotBehavior : public Behaviour {
public:
    static constexpr float kRange = 250;  ///< removed beyond this distance from the centre

    float shotSpeed = 320;  ///< units per second (template value)
    Ref<Rigidbody> rb;
    Vec3 centerPoint;
    Vec3 moveDirection;  ///< length at most 1
    float distance = 0;

    GB_INSPECT(ShotBehavior, shotSpeed, centerPoint, moveDirection, distance)

    /// Aims at "playArea", sets off at shotSpeed and plays the shot sound.
    void Awake() override;
    void Update() override;
    void OnContact(Object* other, const std::string& otherTag) override;
};

}  // namespace gb
