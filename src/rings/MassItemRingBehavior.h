#pragma once
// An item ring: breaks at its first counted strike into a shower of power-up pickups (or, as
// the level's last ring, of score pickups), and counts as a ring of the level.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class MassItemRingBehavior : public Behaviour {
public:
    static constexpr int kDefaultShower = 5;
    static constexpr float kShotHitGap = 0.25f;

    int32_t powerUpType = 0;       ///< 1 random among PU2..PU9, 2..9 that kind, else none
    int32_t numberOfPUSpawns = 0;  ///< pickups of the break; exactly 0 becomes 5 at start
    Template flash;
    bool PUFound = false;
    bool PU2 = false, PU3 = false, PU4 = false, PU5 = false, PU6 = false, PU7 = false, PU8 = false,
         PU9 = false;
    Template scoreSpawnItem2, scoreSpawnItem3, scoreSpawnItem4;
    Template powerUp2, powerUp3, powerUp4, powerUp5, powerUp6, powerUp7, powerUp8, powerUp9;
    Template scoreText, scoreText2;
    bool hitBrick = false, lightRingCheck = false, pointCheck = false;
    int32_t randomPowerUp = 0, scoreItemIndex = 0;
    float hitTimer = 0;

    GB_INSPECT(MassItemRingBehavior, powerUpType, numberOfPUSpawns, PUFound, PU2, PU3, PU4, PU5,
               PU6, PU7, PU8, PU9, hitBrick, lightRingCheck, pointCheck, randomPowerUp,
               scoreItemIndex, hitTimer)

    void Start() override;
    void Update() override;
    void OnContact(Object* other, const std::string& otherTag) override;
    /// Plays the break sound and removes the ring (run by name 0.05 s after a break or bonus).
    void DestroyBrick();

    /// Whether any of PU2..PU9 is set.
    bool AnyPowerUpEnabled() const;

private:
    void CountedHit();
    void SpawnPowerUp();
    void GetRandomPowerUp();
    void ScoreSpawn();
    bool PowerUpEnabled(int kind) const;
    const Template* PowerUpTemplate(int kind) const;
};

}  // namespace gb
