#pragma once
// The launch both pickup kinds share: a random direction that depends on where the pickup
// appears and on the level's type, and a random speed of 54 to 78 units per second.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class Rigidbody;

struct PickupLaunch {
    Vec3 centerPoint;    ///< "playArea"
    Vec3 moveDirection;  ///< length at most 1
    float spawnMinX = 0, spawnMaxX = 0;
    int32_t upVDown = 0;  ///< +1 up or -1 down, in limited-paddle levels
    float speed = 0;
};

/// Draws the launch of a pickup at `self` and sets `body` moving at exactly that speed.
PickupLaunch LaunchPickup(Object& self, Rigidbody* body);

/// Distance from the arena centre beyond which pickups vanish.
constexpr float kPickupRange = 250;

}  // namespace gb
