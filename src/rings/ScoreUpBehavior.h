#pragma once
// A falling score pickup: launched like a power-up pickup, it adds its points when it overlaps
// a paddle. It stays when the level's rings are gone, speeding up once, and vanishes when it
// flies too far or a paddle is lost.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class Rigidbody;

class ScoreUpBehavior : public Behaviour {
public:
    float scoreUpSpeed = 0;
    int32_t scoreUpAmount = 0;  ///< points when caught (template value)
    Template scoreText;         ///< floating text of the catch
    Ref<Rigidbody> rb;
    Vec3 centerPoint;
    Vec3 moveDirection;
    float distance = 0;
    bool gameEndCheck = false;
    int32_t upVDown = 0;
    float spawnMinX = 0, spawnMaxX = 0;
    bool scoreCounted = false;

    GB_INSPECT(ScoreUpBehavior, scoreUpSpeed, scoreUpAmount, centerPoint, moveDirection, distance,
               gameEndCheck, upVDown, spawnMinX, spawnMaxX, scoreCounted)

    /// Draws the launch direction and speed.
    void Awake() override;
    void Update() override;
    void OnOverlapBegin(Object* other, const std::string& otherTag) override;
    /// Removes the pickup (run by name 0.05 s after the catch).
    void DestroySpawn();
};

}  // namespace gb
