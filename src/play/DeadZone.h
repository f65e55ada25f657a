#pragma once
// On every ball: reports the ball lost, once, when it gets farther than deathRange from the
// play field's centre (or, in arcade levels, when the last armed bad ring has been struck).

#include "platform/core/Core.h"

namespace gb {

class DeadZone : public Behaviour {
public:
    float deathRange = 240;
    bool lifecheck = false;
    Vec3 AimPoint;
    Vec3 deadBallLocation;
    float distance = 0;

    GB_INSPECT(DeadZone, deathRange, lifecheck, AimPoint, deadBallLocation, distance)

    void Awake() override;
    void Update() override;

private:
    void ReportLoss();
};

}  // namespace gb
