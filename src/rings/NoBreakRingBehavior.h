#pragma once
// A solid ring that never breaks; a ball striking it only makes it flash. Tagged "NoBreakRing"
// so the ball sounds at it.

#include "platform/core/Core.h"

namespace gb {

class NoBreakRingBehavior : public Behaviour {
public:
    Template whiteFlash;

    GB_TYPENAME(NoBreakRingBehavior)

    void Update() override;
    void OnContact(Object* other, const std::string& otherTag) override;
};

}  // namespace gb
