/*
 * Awake copies the launch drawn by LaunchPickup into the fields, and Update measures the flight
 * from centerPoint. A catch pays at once but leaves the removal to the delayed DestroySpawn.
 */
#include "rings/ScoreUpBehavior.h"

#include "audio/SoundManager.h"
#include "platform/l10n/TextFormat.h"
#include "platform/physics/Rigidbody.h"
#include "play/GM.h"
#include "rings/PickupLaunch.h"
#include "rings/RingFx.h"

namespace gb {

namespace {
// Times the random factor of 0.9 to 1.6, this gives end speeds of 108 to 192.
constexpr float kEndSpeedBase = 120;
}

void ScoreUpBehavior::Awake() {
    rb = object()->Get<Rigidbody>();
    const PickupLaunch l = LaunchPickup(*object(), rb.get());
    centerPoint = l.centerPoint;
    moveDirection = l.moveDirection;
    spawnMinX = l.spawnMinX;
    spawnMaxX = l.spawnMaxX;
    upVDown = l.upVDown;
    scoreUpSpeed = l.speed;
    gameEndCheck = false;
    scoreCounted = false;
}

void ScoreUpBehavior::Update() {
    distance = Vec2::Distance(centerPoint.xy(), object()->Position().xy());
    const GM* gm = GM::instance.get();
    // Without a GM only the range can end the flight.
    if (distance > kPickupRange || (gm && gm->isLifeLost)) {
        object()->Remove();
        return;
    }
    // gameEndCheck limits this to one draw; otherwise the speed would change every frame.
    if (gm && gm->bricksLeft <= 0 && !gameEndCheck) {
        // The level is won: the last pickups hurry, so the tally is not kept waiting.
        scoreUpSpeed = engine().random().Range(0.9f, 1.6f) * kEndSpeedBase;
        // Normalizing first keeps the direction and replaces only the speed.
        if (Rigidbody* body = rb.get())
            body->SetVelocity(body->velocity().Normalized() * scoreUpSpeed);
        gameEndCheck = true;
    }
}

void ScoreUpBehavior::OnOverlapBegin(Object* /*other*/, const std::string& otherTag) {
    // The pickup lives on for 0.05 s after a catch, so scoreCounted stops a second overlap from
    // paying again.
    if (otherTag != "Paddle" || scoreCounted) return;
    if (GM* gm = GM::instance.get()) {
        gm->score += static_cast<float>(scoreUpAmount);
        SetLabelText(gm->scoreText, ScoreLine("Score:", gm->score));
    }
    SpawnAt(object(), scoreText, depth::kCaughtText);
    if (SoundManager::instance) SoundManager::instance->PointUpSound();
    GB_INVOKE(DestroySpawn, 0.05f);
    scoreCounted = true;
}

void ScoreUpBehavior::DestroySpawn() {
    object()->Remove();
}

}  // namespace gb
