#include "rings/PowerUpBehavior.h"

#include "platform/physics/Rigidbody.h"
#include "play/GM.h"
#include "rings/PickupLaunch.h"

namespace gb {

void PowerUpBehavior::Awake() {
    rb = object()->Get<Rigidbody>();
    const PickupLaunch l = LaunchPickup(*object(), rb.get());
    centerPoint = l.centerPoint;
    moveDirection = l.moveDirection;
    spawnMinX = l.spawnMinX;
    spawnMaxX = l.spawnMaxX;
    upVDown = l.upVDown;
    powerUpSpeed = l.speed;
    triggerTiming = 20;
}

void PowerUpBehavior::Update() {
    distance = Vec2::Distance(centerPoint.xy(), object()->Position().xy());
    const GM* gm = GM::instance.get();
    if (distance > kPickupRange || (gm && (gm->isLifeLost || gm->bricksLeft <= 0)))
        object()->Remove();
    triggerTiming += Time::deltaTime;
}

void PowerUpBehavior::OnOverlapBegin(Object* /*other*/, const std::string& otherTag) {
    if (otherTag != "Paddle" || triggerTiming <= kCatchGap || object()->IsGone()) return;
    triggerTiming = 0;
    // The round manager plays the kind's power-up or power-down sound.
    if (GM::instance) GM::instance->powerUp(powerUpType);
    object()->Remove();
}

}  // namespace gb
