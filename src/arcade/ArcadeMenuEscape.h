#pragma once
// The Escape (back) key of the arcade choice screen and the other menu scenes: back to the
// title screen.

#include "platform/core/Core.h"

namespace gb {

class ArcadeMenuEscape : public Behaviour {
public:
    GB_TYPENAME(ArcadeMenuEscape)

    void Update() override;
};

}  // namespace gb
