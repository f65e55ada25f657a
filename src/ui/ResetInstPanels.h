#pragma once
// A button's behaviour that makes every instruction panel show again.

#include "platform/core/Core.h"

namespace gb {

class ResetInstPanels : public Behaviour {
public:
    GB_TYPENAME(ResetInstPanels)

    /// Re-arms instruction panels 1..19 (entry 0 stays off) and saves the player record.
    void ResetInst();
};

}  // namespace gb
