// Power-up rings: one power-up per charge time, the sound and white flash of strikes while
// charging, and the symbol fading in over the charge.

#include "RoundFixture.h"
#include "platform/render/Visual.h"
#include "rings/FlashBehavior.h"
#include "rings/PowerUpRingBehavior.h"
#include "scenes/templates/Templates.h"

namespace gb::test {
namespace {

class PowerUpRings : public RoundFixture {
protected:
    PowerUpRingBehavior* Ring(int kind) {
        RingSpec desc;
        desc.kind = RingKind::PowerUp;
        desc.powerUpType = kind;
        desc.radius = 18;
        Object* o = BuildPowerUpRing(e(), desc, {484.5f + 120, 267.5f + 90}, nullptr);
        e().Awaken();
        Step();
        return o->Get<PowerUpRingBehavior>();
    }
    int Flashes() { return static_cast<int>(e().FindBehaviours<FlashBehavior>().size()); }
};

TEST_F(PowerUpRings, OnePowerUpPerChargeTime) {
    Enter(7);
    PowerUpRingBehavior* r = Ring(5);
    r->OnContact(nullptr, "Ball");
    EXPECT_TRUE(gm().PUActive5);
    EXPECT_EQ(r->chargeTime, 0);
    EXPECT_EQ(Flashes(), 1);
    // A shot in the same frame finds it charging: no second power-up, no flash yet.
    gm().PUActive5 = false;
    r->OnContact(nullptr, "shots");
    EXPECT_FALSE(gm().PUActive5);
    EXPECT_EQ(Flashes(), 1);
    Seconds(0.6f);
    r->OnContact(nullptr, "Ball");
    EXPECT_FALSE(gm().PUActive5);
    EXPECT_EQ(Flashes(), 2) << "a white flash more than 0.5 s after the last";
    Seconds(3.5f);
    r->OnContact(nullptr, "Ball");
    EXPECT_TRUE(gm().PUActive5) << "charged again after 4 s";
}

TEST_F(PowerUpRings, TheSymbolFadesInOverTheChargeTime) {
    Enter(7);
    PowerUpRingBehavior* r = Ring(2);
    r->OnContact(nullptr, "Ball");
    Seconds(2);
    const float a = r->puSymbol1->Get<Visual>()->color.a;
    EXPECT_NEAR(a, 0.5f, 0.02f);
    EXPECT_EQ(r->puSymbol2->Get<Visual>()->color.a, a);
    EXPECT_EQ(r->object()->Rotation(), 0);
}

}  // namespace
}  // namespace gb::test
