#pragma once
// Set-up scene: moves on to the title screen on its first frame.

#include "platform/core/Core.h"

namespace gb {

class InitialStart : public Behaviour {
public:
    GB_TYPENAME(InitialStart)
    void Start() override { engine().LoadScene(2); }
};

}  // namespace gb
