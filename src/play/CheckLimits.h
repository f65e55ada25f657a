#pragma once
// A development read-out: shows the pointer's screen position in two texts each frame.

#include "platform/core/Core.h"

namespace gb {

class Label;

class CheckLimits : public Behaviour {
public:
    Ref<Label> x, y;

    GB_TYPENAME(CheckLimits)

    void Update() override;
};

}  // namespace gb
