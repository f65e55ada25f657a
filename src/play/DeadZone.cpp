/*
 * Measures the ball's distance from a centre point fixed in Awake and passes a loss to GM, then
 * removes the ball. The lifecheck flag makes the report happen once, even if both tests in Update
 * hold in the same frame.
 */
#include "play/DeadZone.h"

#include "audio/SoundManager.h"
#include "play/GM.h"

namespace gb {

void DeadZone::Awake() {
    lifecheck = false;
    Object* area = engine().Find("playArea");
    AimPoint = area ? area->Position() : Vec3(484.5f, 267.5f, 0);
}

void DeadZone::Update() {
    const Vec3 p = object()->Position();
    distance = Vec2::Distance(AimPoint.xy(), p.xy());
    if (distance > deathRange && !lifecheck) ReportLoss();
    GM* gm = GM::instance.get();
    if (gm && gm->IsArcade() && gm->badRingsHit <= 0 && !lifecheck) ReportLoss();
}

void DeadZone::ReportLoss() {
    if (SoundManager::instance) SoundManager::instance->DeadBallSound();
    // Read before the ball is removed, since the particles need its last position.
    deadBallLocation = object()->Position();
    if (GM* gm = GM::instance.get()) {
        gm->LoseLife();
        gm->DeathParticles(deadBallLocation);
    }
    lifecheck = true;
    object()->Remove();
}

}  // namespace gb
