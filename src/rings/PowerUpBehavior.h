#pragma once
// A falling power-up pickup: launched at random from where it appears, it applies its kind
// when it overlaps a paddle, and vanishes when it flies too far, a paddle is lost or the
// level's rings are gone.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class Rigidbody;

class PowerUpBehavior : public Behaviour {
public:
    static constexpr float kCatchGap = 0.2f;

    float powerUpSpeed = 0;
    int32_t powerUpType = 0;  ///< kind applied when caught (template value)
    Ref<Rigidbody> rb;
    Vec3 centerPoint;
    Vec3 moveDirection;
    float distance = 0;
    float spawnMinX = 0, spawnMaxX = 0;
    int32_t upVDown = 0;
    float triggerTiming = 20;

    GB_INSPECT(PowerUpBehavior, powerUpSpeed, powerUpType, centerPoint, moveDirection, distance,
               spawnMinX, spawnMaxX, upVDown, triggerTiming)

    /// Draws the launch direction and speed.
    void Awake() override;
    void Update() override;
    void OnOverlapBegin(Object* other, const std::string& otherTag) override;
};

}  // namespace gb
