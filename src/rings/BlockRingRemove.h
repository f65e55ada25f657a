#pragma once
// The barrier ring of the "Barrier Ring" item: it hides itself 0.05 s after its first ball
// contact. It is only hidden, so the power-up can show it again.

#include "platform/core/Core.h"

namespace gb {

class BlockRingRemove : public Behaviour {
public:
    static constexpr float kDelay = 0.05f;

    bool hitWall = false;  ///< a removal is scheduled

    GB_INSPECT(BlockRingRemove, hitWall)

    void OnContact(Object* other, const std::string& otherTag) override;
    /// Hides the barrier (run by name after the first ball contact).
    void DeactivateWall();
};

}  // namespace gb
