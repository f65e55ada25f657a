#pragma once
// A switch ring: each counted strike toggles which of two sets of scene objects is present.
// When the level's rings are all gone it is forced on once, with a yellow flash.

#include "platform/core/Core.h"

namespace gb {

class SwitchRingBehavior : public Behaviour {
public:
    static constexpr float kHitGap = 0.25f;

    Ref<Object> switchOnItems, switchOnItems2, switchOnItems3;  ///< each optional
    Ref<Object> switchOnLight;
    Ref<Object> switchOffItems, switchOffItems2, switchOffItems3;  ///< each optional
    Ref<Object> switchOffLight;
    Template yellowFlash;
    Template whiteFlash;
    bool switchStatus = false;  ///< on; its scene value is the starting state
    float hitTimer = 0;
    bool switchCheck = false;

    GB_INSPECT(SwitchRingBehavior, switchOnItems, switchOnItems2, switchOnItems3, switchOnLight,
               switchOffItems, switchOffItems2, switchOffItems3, switchOffLight, switchStatus,
               hitTimer, switchCheck)

    /// Shows the set that belongs to the starting state.
    void Awake() override;
    void Update() override;
    void OnContact(Object* other, const std::string& otherTag) override;

private:
    void Apply(bool on);
};

}  // namespace gb
