#pragma once
// A breakable ring: takes a set number of hits from balls or paddle shots, hides its inner
// layers as it weakens, raises the arcade break value, and when it breaks pays it, may drop
// pickups and removes itself. Standing rings pay a clear bonus when the round manager's count of
// rings left reaches zero by other means.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class Bricks : public Behaviour {
public:
    static constexpr float kBallHitGap = 0.1f;  ///< seconds between counted ball hits
    static constexpr float kShotHitGap = 0.25f;
    static constexpr int kClearBonus = 3000;

    int32_t powerUpType = 0;  ///< 0 none, 1 random among PU2..PU9, 2..9 that kind
    Ref<Object> middleRing;
    Ref<Object> centerRing;
    Template flash;
    int32_t powerUpChanceSet = 0;
    int32_t scoreUpChanceSet = 0;
    bool PUFound = false;
    bool PU2 = false, PU3 = false, PU4 = false, PU5 = false, PU6 = false, PU7 = false, PU8 = false,
         PU9 = false;
    int32_t hitsLeft = 1;
    Template scoreSpawnItem2, scoreSpawnItem3, scoreSpawnItem4;
    Template powerUp2, powerUp3, powerUp4, powerUp5, powerUp6, powerUp7, powerUp8, powerUp9;
    Template scoreText;
    Template scoreText2;
    bool hitBrick = false;
    int32_t randomPowerUp = 0;
    int32_t scoreItemIndex = 0;
    bool lightRingCheck = false;
    bool pointCheck = false;
    float hitTimer = 0;

    GB_INSPECT(Bricks, powerUpType, powerUpChanceSet, scoreUpChanceSet, PUFound, PU2, PU3, PU4, PU5,
               PU6, PU7, PU8, PU9, hitsLeft, hitBrick, randomPowerUp, scoreItemIndex,
               lightRingCheck, pointCheck, hitTimer)

    void OnContact(Object* other, const std::string& otherTag) override;
    void Update() override;
    /// Plays the break sound and removes the ring (run by name 0.05 s after a break or bonus).
    void DestroyBrick();

    /// Whether any of PU2..PU9 is set (a random drop has a kind to give).
    bool AnyPowerUpEnabled() const;

private:
    void CountedHit();
    void GetRandomPowerUp();
    void ScoreSpawn();
    void ScoreTextSpawn(const Template& t);
    const Template* PowerUpTemplate(int kind) const;
    bool PowerUpEnabled(int kind) const;
    void SpawnHere(const Template& t, float z);
};

}  // namespace gb
