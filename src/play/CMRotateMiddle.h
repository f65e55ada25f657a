#pragma once
// The Challenge arena's centre decoration: turns steadily while the round is not paused.

#include "platform/core/Core.h"

namespace gb {

class CMRotateMiddle : public Behaviour {
public:
    float rotateSpeed = 20;  ///< degrees per second, counter-clockwise

    GB_INSPECT(CMRotateMiddle, rotateSpeed)

    void Update() override;
};

}  // namespace gb
