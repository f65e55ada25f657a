#pragma once
// Turns a group of rings about its own centre at a constant rate.

#include "platform/core/Core.h"

namespace gb {

class RingSpin : public Behaviour {
public:
    float rotateRingSpeed = 0;  ///< degrees per second, counter-clockwise when positive

    GB_INSPECT(RingSpin, rotateRingSpeed)

    void Update() override;
};

}  // namespace gb
