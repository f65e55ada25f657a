#pragma once
// A treasure ring: breaks at its first strike into a shower of score pickups, and counts as a
// ring of the level like a breakable one.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class TreasureRingBehavior : public Behaviour {
public:
    static constexpr int kDefaultShower = 5;

    Template flash;
    int32_t scoreUpSpawnsTotal = 0;  ///< pickups of the break; 0 or less becomes 5 at start
    Template scoreSpawnItem1;
    Template scoreText;
    Template scoreText2;
    bool hitBrick = false;
    bool lightRingCheck = false;
    bool pointCheck = false;

    GB_INSPECT(TreasureRingBehavior, scoreUpSpawnsTotal, hitBrick, lightRingCheck, pointCheck)

    void Start() override;
    void Update() override;
    void OnContact(Object* other, const std::string& otherTag) override;
    /// Plays the break sound and removes the ring (run by name 0.05 s after a break or bonus).
    void DestroyBrick();
};

}  // namespace gb
