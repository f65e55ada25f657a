#pragma once
// A bad ring: a strike while charged discharges it (no contact shape, faint picture) and counts
// down the round manager's charged bad rings; it fades back in and recharges after the charge
// time. When no charged bad ring is left, or no ball is in play, all bad rings reset to charged.

#include "platform/core/Core.h"

namespace gb {

class Collider;

class BadRingBehavior : public Behaviour {
public:
    static constexpr float kDischargedAlpha = 0.2f;
    static constexpr float kCharged = 20;  ///< a rechargeTime that reads as long charged

    Ref<Collider> badRingCollider;
    Template redFlash;
    Ref<Object> badRingSprite;
    Color temp;  ///< the picture's colour; only its alpha changes
    float rechargeTime = kCharged;
    float rechargeTimeResetting = kCharged;
    float rechargeTimeCheck = 0;
    bool colliderEnableCheck = true;
    bool resetCheck = true;
    float fadeUpTime = 0.15f;
    bool noBallsCheck = false;

    GB_INSPECT(BadRingBehavior, badRingSprite, temp, rechargeTime, rechargeTimeResetting,
               rechargeTimeCheck, colliderEnableCheck, resetCheck, fadeUpTime, noBallsCheck)

    void Start() override;
    void Update() override;
    void OnContact(Object* other, const std::string& otherTag) override;

    /// Turns the contact shape back on, shows the ring at full opacity and counts it as charged
    /// again (at most the level's bad-ring count).
    void EnableRing();
    /// Restores the round manager's count to the level's bad-ring count.
    void ResetBadRings();

    /// The player record's charge time (5 s without a record).
    static float ChargeTime();

private:
    void SetAlpha(float a);
    float FadeInAlpha() const;
};

}  // namespace gb
