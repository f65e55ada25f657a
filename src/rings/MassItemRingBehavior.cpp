#include "rings/MassItemRingBehavior.h"

#include "audio/SoundManager.h"
#include "play/GM.h"
#include "rings/ClearBonus.h"
#include "rings/RingFx.h"

namespace gb {

bool MassItemRingBehavior::PowerUpEnabled(int kind) const {
    const bool flags[8] = {PU2, PU3, PU4, PU5, PU6, PU7, PU8, PU9};
    return kind >= 2 && kind <= 9 && flags[kind - 2];
}

bool MassItemRingBehavior::AnyPowerUpEnabled() const {
    for (int kind = 2; kind <= 9; ++kind)
        if (PowerUpEnabled(kind)) return true;
    return false;
}

const Template* MassItemRingBehavior::PowerUpTemplate(int kind) const {
    const Template* table[] = {&powerUp2, &powerUp3, &powerUp4, &powerUp5,
                               &powerUp6, &powerUp7, &powerUp8, &powerUp9};
    return kind >= 2 && kind <= 9 ? table[kind - 2] : nullptr;
}

void MassItemRingBehavior::Start() {
    // Only exactly 0 takes the default: a negative count releases nothing.
    if (numberOfPUSpawns == 0) numberOfPUSpawns = kDefaultShower;
}

void MassItemRingBehavior::OnContact(Object* /*other*/, const std::string& otherTag) {
    if (otherTag == "Ball")
        CountedHit();
    else if (otherTag == "shots" && hitTimer > kShotHitGap)
        CountedHit();
}

void MassItemRingBehavior::CountedHit() {
    GM* gm = GM::instance.get();
    if (!hitBrick) {
        lightRingCheck = true;
        hitBrick = true;
        SpawnAt(object(), scoreText, depth::kRingText);
        if (gm) gm->DestroyBrick();
        if (gm && gm->bricksLeft >= 1)
            for (int i = 0; i < numberOfPUSpawns; ++i) SpawnPowerUp();
        if (gm) PayBreak(*gm);
        if (gm && gm->bricksLeft <= 0 && !IsFirstArcadeLevel(*gm))
            for (int i = 0, n = WinPointsSpawn(*gm); i < n; ++i) ScoreSpawn();
        GB_INVOKE(DestroyBrick, 0.05f);
    }
    SpawnAt(object(), flash, depth::kFlash);
    hitTimer = 0;
}

void MassItemRingBehavior::SpawnPowerUp() {
    if (powerUpType == 1)
        GetRandomPowerUp();
    else if (const Template* t = PowerUpTemplate(powerUpType))
        SpawnAt(object(), *t, depth::kPowerUpPickup);
}

void MassItemRingBehavior::GetRandomPowerUp() {
    // A ring with no kind enabled has nothing to give (the level loader refuses such rings).
    if (!AnyPowerUpEnabled()) return;
    PUFound = false;
    while (!PUFound) {
        randomPowerUp = engine().random().Range(2, 10);
        PUFound = PowerUpEnabled(randomPowerUp);
    }
    SpawnAt(object(), *PowerUpTemplate(randomPowerUp), depth::kPowerUpPickup);
}

void MassItemRingBehavior::ScoreSpawn() {
    scoreItemIndex = engine().random().Range(0, 100);
    // Unlike a breakable ring's draw, 55..64 gives nothing.
    const Template* t = scoreItemIndex < 55   ? &scoreSpawnItem2
                        : scoreItemIndex < 65 ? nullptr
                        : scoreItemIndex < 85 ? &scoreSpawnItem3
                                              : &scoreSpawnItem4;
    if (t) SpawnAt(object(), *t, depth::kScorePickup);
}

void MassItemRingBehavior::Update() {
    KeepUpright(object());
    const GM* gm = GM::instance.get();
    if (gm && gm->bricksLeft == 0 && !lightRingCheck && !pointCheck) {
        PayClearBonus(*object(), scoreText2, flash);
        pointCheck = true;
        GB_INVOKE(DestroyBrick, 0.05f);
    }
    hitTimer += Time::deltaTime;
}

void MassItemRingBehavior::DestroyBrick() {
    if (SoundManager::instance) SoundManager::instance->BreakHit();
    object()->Remove();
}

}  // namespace gb
