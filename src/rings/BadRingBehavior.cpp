/*
 * Runs a ring through a cycle of charged, hit, dimmed and charged again, while all rings share the
 * count badRingsHit in GM. A hit on a charged ring lowers the count and a recharge raises it. When
 * the count reaches zero or no balls are left, each ring drops its own cycle and fades back in
 * together with the others.
 */
#include "rings/BadRingBehavior.h"

#include "arcade/Level.h"
#include "audio/SoundManager.h"
#include "platform/physics/Collider.h"
#include "play/GM.h"
#include "rings/RingFx.h"

namespace gb {

namespace {
int LevelBadRings(const GM& gm) {
    const Level* level = gm.CurrentLevel();
    return level ? level->badRings : 0;
}
}  // namespace

float BadRingBehavior::ChargeTime() {
    return DataManager::data ? DataManager::data->badRingChargeTime : 5;
}

void BadRingBehavior::Start() {
    badRingCollider = object()->Get<Collider>();
    temp = PictureColor(badRingSprite);
}

void BadRingBehavior::SetAlpha(float a) {
    SetPictureAlpha(badRingSprite, temp, a);
}

// Rises in a straight line over the last F seconds of charging. With T = 5 and F = 1 it gives
// kDischargedAlpha at 4 s and 1 at 5 s.
float BadRingBehavior::FadeInAlpha() const {
    const float T = ChargeTime(), F = fadeUpTime;
    return (F - T + rechargeTime) * (1 - kDischargedAlpha) / F + kDischargedAlpha;
}

void BadRingBehavior::OnContact(Object* /*other*/, const std::string& otherTag) {
    if (otherTag != "Ball" && otherTag != "shots") return;
    if (SoundManager::instance) SoundManager::instance->BreakHit();
    // A ring still charging makes the hit sound but neither flashes nor changes the count.
    if (rechargeTime <= ChargeTime()) return;
    if (Collider* c = badRingCollider.get()) c->SetEnabled(false);
    rechargeTime = 0;
    colliderEnableCheck = false;
    if (GM::instance) --GM::instance->badRingsHit;
    SpawnAt(object(), redFlash, depth::kFlash);
    SetAlpha(kDischargedAlpha);
}

void BadRingBehavior::Update() {
    KeepUpright(object());
    rechargeTime += Time::deltaTime;
    rechargeTimeResetting += Time::deltaTime;
    const float T = ChargeTime(), F = fadeUpTime;

    if (rechargeTime <= T && rechargeTime >= T - F && resetCheck) SetAlpha(FadeInAlpha());
    // colliderEnableCheck lets this run once per charge; without it the count would rise every
    // frame.
    if (rechargeTime > T && !colliderEnableCheck && resetCheck) EnableRing();

    GM* gm = GM::instance.get();
    // While the count stays at zero this restarts every frame; the first scheduled reset
    // restores the count and ends it.
    if (gm && (gm->badRingsHit <= 0 || (gm->ballCount <= 0 && !noBallsCheck))) {
        resetCheck = false;
        rechargeTimeResetting = 0;
        GB_INVOKE(ResetBadRings, F);
        // Keeps the no-balls case from restarting the reset every frame while it runs.
        noBallsCheck = true;
        // Remembers how far this ring had charged, which chooses its fade below.
        rechargeTimeCheck = rechargeTime;
    }
    if (!resetCheck) {
        // A ring that was charged when the reset began keeps its alpha.
        if (rechargeTimeCheck < T - F)
            SetAlpha(rechargeTimeResetting * (1 - kDischargedAlpha) / F + kDischargedAlpha);
        else if (rechargeTimeCheck <= T)
            SetAlpha(FadeInAlpha());
    }
    if (rechargeTimeResetting > F && !resetCheck) {
        // Set past the charging range so the ring can be hit at once.
        rechargeTime = kCharged;
        resetCheck = true;
        EnableRing();
        noBallsCheck = false;
    }
}

void BadRingBehavior::EnableRing() {
    if (Collider* c = badRingCollider.get()) c->SetEnabled(true);
    // The fade's last frame falls short of the charge time; charged reads as full opacity.
    SetAlpha(1);
    if (GM* gm = GM::instance.get()) {
        ++gm->badRingsHit;
        const int most = LevelBadRings(*gm);
        // After a reset has restored the full count, each ring still adds one here; the cap holds
        // it at the level's number.
        if (gm->badRingsHit > most) gm->badRingsHit = most;
    }
    colliderEnableCheck = true;
}

void BadRingBehavior::ResetBadRings() {
    if (GM* gm = GM::instance.get()) gm->badRingsHit = LevelBadRings(*gm);
}

}  // namespace gb
