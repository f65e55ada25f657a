#pragma once
// A power-up ring: a strike while charged applies its power-up kind at once and starts the
// charge again; its symbol fades in over the charge time. It never breaks.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class PowerUpRingBehavior : public Behaviour {
public:
    static constexpr float kCharged = 20;
    static constexpr float kSoundGap = 0.25f;
    static constexpr float kFlashGap = 0.5f;

    int32_t powerUpType = 0;  ///< kind applied on a charged strike (scene value)
    Ref<Object> puSymbol1, puSymbol2;
    Template puFlash;
    Template whiteFlash;
    float chargeTime = kCharged;
    float flashTime = kCharged;
    Color temp1, temp2;

    GB_INSPECT(PowerUpRingBehavior, powerUpType, puSymbol1, puSymbol2, chargeTime, flashTime, temp1,
               temp2)

    void Start() override;
    void Update() override;
    void OnContact(Object* other, const std::string& otherTag) override;

    /// The player record's charge time (4 s without a record).
    static float ChargeTime();
};

}  // namespace gb
