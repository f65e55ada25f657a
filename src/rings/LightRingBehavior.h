#pragma once
// A light ring: each counted strike toggles it between lit and unlit; lighting the last one of
// the level clears it. Strikes within 0.25 s of the last counted one are ignored.

#include "platform/core/Core.h"

namespace gb {

class LightRingBehavior : public Behaviour {
public:
    static constexpr float kHitGap = 0.25f;

    Ref<Object> lightOn;   ///< picture while lit
    Ref<Object> lightOff;  ///< picture while unlit
    Template greenFlash;
    Template redFlash;
    bool lightStatus = false;
    float hitTimer = 0;

    GB_INSPECT(LightRingBehavior, lightOn, lightOff, lightStatus, hitTimer)

    void Awake() override;
    void Update() override;
    void OnContact(Object* other, const std::string& otherTag) override;
};

}  // namespace gb
