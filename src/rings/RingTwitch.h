#pragma once
// Turns a group of rings in random bursts: each burst runs 0.5 to 4.5 s at a random speed of up
// to maxSpinSpeed either way, with one still frame between bursts.

#include "platform/core/Core.h"

namespace gb {

class RingTwitch : public Behaviour {
public:
    float maxSpinSpeed = 0;  ///< degrees per second
    float spinSpeed = 0;     ///< this burst's speed
    float spinTime = 0;      ///< seconds into this burst
    float maxSpinTime = 0;   ///< this burst's length
    bool spinCheck = false;  ///< a burst is running

    GB_INSPECT(RingTwitch, maxSpinSpeed, spinSpeed, spinTime, maxSpinTime, spinCheck)

    void Update() override;

private:
    void StartBurst();
};

}  // namespace gb
