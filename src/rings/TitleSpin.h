#pragma once
// Turns the title's object at a constant rate.

#include "platform/core/Core.h"

namespace gb {

class TitleSpin : public Behaviour {
public:
    float rotateTitleSpeed = 0;  ///< degrees per second (scene value)

    GB_INSPECT(TitleSpin, rotateTitleSpeed)

    void Update() override;
};

}  // namespace gb
