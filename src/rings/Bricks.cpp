#include "rings/Bricks.h"

#include "arcade/LevelData.h"
#include "audio/SoundManager.h"
#include "platform/l10n/TextFormat.h"
#include "play/GM.h"
#include "play/SceneRefs.h"

namespace gb {

namespace {
constexpr float kTextDepth = -6, kPowerUpDepth = -5, kScorePickupDepth = -4, kFlashDepth = 10;
constexpr int kBreakStep = 500;
}  // namespace

bool Bricks::PowerUpEnabled(int kind) const {
    switch (kind) {
        case 2:
            return PU2;
        case 3:
            return PU3;
        case 4:
            return PU4;
        case 5:
            return PU5;
        case 6:
            return PU6;
        case 7:
            return PU7;
        case 8:
            return PU8;
        case 9:
            return PU9;
        default:
            return false;
    }
}

bool Bricks::AnyPowerUpEnabled() const {
    for (int kind = 2; kind <= 9; ++kind)
        if (PowerUpEnabled(kind)) return true;
    return false;
}

const Template* Bricks::PowerUpTemplate(int kind) const {
    const Template* table[] = {&powerUp2, &powerUp3, &powerUp4, &powerUp5,
                               &powerUp6, &powerUp7, &powerUp8, &powerUp9};
    return kind >= 2 && kind <= 9 ? table[kind - 2] : nullptr;
}

void Bricks::SpawnHere(const Template& t, float z) {
    const Vec3 p = object()->Position();
    SpawnCopy(engine(), t, Vec3(p.x, p.y, z));
}

void Bricks::OnContact(Object* /*other*/, const std::string& otherTag) {
    if (otherTag == "Ball" && hitTimer > kBallHitGap)
        CountedHit();
    else if (otherTag == "shots" && hitTimer > kShotHitGap)
        CountedHit();
}

void Bricks::CountedHit() {
    GM* gm = GM::instance.get();
    --hitsLeft;
    if (hitsLeft > 0) {
        if (SoundManager::instance) SoundManager::instance->NoBreakHit();
        if (hitsLeft == 1)
            Show(middleRing, false);
        else
            Show(centerRing, false);
        if (gm) gm->arcadeScoreUp += kBreakStep;
    } else if (!hitBrick) {
        lightRingCheck = true;
        hitBrick = true;
        ScoreTextSpawn(scoreText);
        if (gm) gm->DestroyBrick();
        // The last ring never drops a power-up.
        if (gm && gm->bricksLeft >= 1 && engine().random().Range(0, 99) < powerUpChanceSet) {
            if (powerUpType == 1)
                GetRandomPowerUp();
            else if (const Template* t = PowerUpTemplate(powerUpType))
                SpawnHere(*t, kPowerUpDepth);
        }
        if (gm) {
            gm->arcadeScoreUp += kBreakStep;
            gm->ArcScoreUp();
        }
        const bool firstLevel = gm && gm->sceneIndex == ArcadeStartLevel() + 1;
        if (!gm || gm->bricksLeft > 0 || firstLevel) {
            if (engine().random().Range(0, 99) < scoreUpChanceSet) ScoreSpawn();
        } else {
            const Level* level = gm->CurrentLevel();
            const int count = level ? level->winPointsSpawn : 0;
            for (int i = 0; i < count; ++i) ScoreSpawn();
        }
        GB_INVOKE(DestroyBrick, 0.05f);
    }
    SpawnHere(flash, kFlashDepth);
    hitTimer = 0;
}

void Bricks::GetRandomPowerUp() {
    // A ring with no kind enabled has nothing to give (the level loader refuses such rings).
    if (!AnyPowerUpEnabled()) return;
    PUFound = false;
    while (!PUFound) {
        randomPowerUp = engine().random().Range(2, 10);
        PUFound = PowerUpEnabled(randomPowerUp);
    }
    SpawnHere(*PowerUpTemplate(randomPowerUp), kPowerUpDepth);
}

void Bricks::ScoreSpawn() {
    scoreItemIndex = engine().random().Range(0, 100);
    const Template& t = scoreItemIndex < 55   ? scoreSpawnItem2
                        : scoreItemIndex < 85 ? scoreSpawnItem3
                                              : scoreSpawnItem4;
    SpawnHere(t, kScorePickupDepth);
}

void Bricks::ScoreTextSpawn(const Template& t) {
    SpawnHere(t, kTextDepth);
}

void Bricks::Update() {
    GM* gm = GM::instance.get();
    if (gm && gm->bricksLeft == 0 && !lightRingCheck && !pointCheck) {
        ScoreTextSpawn(scoreText2);
        gm->score += kClearBonus;
        SetLabelText(gm->scoreText, ScoreLine("Score:", gm->score));
        SpawnHere(flash, kFlashDepth);
        pointCheck = true;
        GB_INVOKE(DestroyBrick, 0.05f);
    }
    hitTimer += Time::deltaTime;
}

void Bricks::DestroyBrick() {
    if (SoundManager::instance) SoundManager::instance->BreakHit();
    object()->Remove();
}

}  // namespace gb
