/*
 * The ring ends in one of two ways: a strike breaks it in OnContact, or Update pays a clear bonus
 * when bricksLeft reaches 0 while it is unstruck. Both leave the removal to the delayed
 * DestroyBrick, and lightRingCheck keeps the bonus from following a break.
 */
#include "rings/TreasureRingBehavior.h"

#include "audio/SoundManager.h"
#include "play/GM.h"
#include "rings/ClearBonus.h"
#include "rings/RingFx.h"

namespace gb {

void TreasureRingBehavior::Start() {
    if (scoreUpSpawnsTotal <= 0) scoreUpSpawnsTotal = kDefaultShower;
}

void TreasureRingBehavior::OnContact(Object* /*other*/, const std::string& otherTag) {
    GM* gm = GM::instance.get();
    // The ring stays for 0.05 s after the break, so hitBrick stops a second strike from paying
    // twice.
    if ((otherTag == "Ball" || otherTag == "shots") && !hitBrick) {
        lightRingCheck = true;
        hitBrick = true;
        SpawnAt(object(), scoreText, depth::kRingText);
        if (gm) {
            gm->DestroyBrick();
            PayBreak(*gm);
        }
        // Read after gm->DestroyBrick(), so it sees the count as that call left it. A missing GM
        // selects the shower, which keeps WinPointsSpawn from dereferencing null.
        const bool shower = !gm || gm->bricksLeft > 0 || IsFirstArcadeLevel(*gm);
        const int count = shower ? scoreUpSpawnsTotal : WinPointsSpawn(*gm);
        for (int i = 0; i < count; ++i) SpawnAt(object(), scoreSpawnItem1, depth::kScorePickup);
        GB_INVOKE(DestroyBrick, 0.05f);
    }
    // Every contact flashes, even after the break.
    SpawnAt(object(), flash, depth::kFlash);
}

void TreasureRingBehavior::Update() {
    const GM* gm = GM::instance.get();
    // pointCheck limits the bonus to one payment while the removal is pending.
    if (gm && gm->bricksLeft == 0 && !lightRingCheck && !pointCheck) {
        PayClearBonus(*object(), scoreText2, flash);
        pointCheck = true;
        GB_INVOKE(DestroyBrick, 0.05f);
    }
    KeepUpright(object());
}

void TreasureRingBehavior::DestroyBrick() {
    if (SoundManager::instance) SoundManager::instance->BreakHit();
    object()->Remove();
}

}  // namespace gb
