// Bad rings in level 1-18: a strike discharges the ring and, with the last charged one, costs
// the ball; the group reset restores the count and the picture; recharging counts back up.

#include "RoundFixture.h"
#include "arcade/LevelData.h"
#include "boot/SceneIndex.h"
#include "platform/physics/Collider.h"
#include "platform/render/Visual.h"
#include "rings/BadRingBehavior.h"
#include "scenes/templates/Templates.h"

namespace gb::test {
namespace {

class BadRings : public RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        Enter(scene::LevelScene(1, 18));
        auto found = e().FindBehaviours<BadRingBehavior>();
        ASSERT_EQ(found.size(), 1u);
        bad = found[0];
    }
    float Alpha(BadRingBehavior* b) { return b->badRingSprite->Get<Visual>()->color.a; }
    BadRingBehavior* bad = nullptr;
};

TEST_F(BadRings, TheOnlyBadRingStruckCostsTheBallThenResetsCharged) {
    Launch();
    ASSERT_EQ(gm().badRingsHit, 1);
    bad->OnContact(Ball(), "Ball");
    EXPECT_EQ(gm().badRingsHit, 0);
    EXPECT_FALSE(bad->badRingCollider->enabled());
    EXPECT_FLOAT_EQ(Alpha(bad), 0.2f);
    Step(2);
    EXPECT_EQ(gm().paddlesLeft, 2) << "every ball in play is lost";
    // 0.15 s until the count is restored, then a 0.15 s fade; with no ball in play until the
    // next paddle comes, the resets repeat.
    Seconds(0.2f);
    EXPECT_EQ(gm().badRingsHit, 1);
    EXPECT_FALSE(bad->resetCheck);
    Seconds(1.4f);
    ASSERT_EQ(gm().ballCount, 1);
    EXPECT_TRUE(bad->resetCheck);
    EXPECT_TRUE(bad->badRingCollider->enabled());
    EXPECT_GE(Alpha(bad), 1);
    EXPECT_EQ(gm().badRingsHit, 1) << "never above the level's count";
}

TEST_F(BadRings, ADischargedRingOnlySoundsAndARechargedOneCountsAgain) {
    // Two bad rings to strike in this round: the second ring is built beside the first.
    LevelData::instance->LevelList[17].badRings = 2;
    gm().badRingsHit = 2;
    RingSpec desc;
    desc.radius = 16;
    BadRingBehavior* second =
        BuildBadRing(e(), desc, {484.5f + 60, 267.5f - 60}, nullptr)->Get<BadRingBehavior>();
    e().Awaken();
    // The resting ball is in play for the bad rings' count, and stays put.
    bad->OnContact(Ball(), "Ball");
    bad->OnContact(Ball(), "shots");
    EXPECT_EQ(gm().badRingsHit, 1) << "a discharged ring counts once";
    Seconds(5.1f);  // past the 5 s charge time
    EXPECT_EQ(gm().badRingsHit, 2);
    EXPECT_TRUE(bad->badRingCollider->enabled());
    second->OnContact(Ball(), "Ball");
    Step(2);
    EXPECT_EQ(gm().paddlesLeft, 3) << "the first had recharged: one is still charged";
    bad->OnContact(Ball(), "Ball");
    Step(2);
    EXPECT_EQ(gm().paddlesLeft, 2) << "both struck within the charge time";
}

TEST_F(BadRings, TheFadeRunsThroughTheLastPartOfTheChargeTime) {
    bad->OnContact(nullptr, "Ball");
    gm().badRingsHit = 1;  // keep the ball: only the picture is under test
    bad->rechargeTime = 5 - 0.15f + 0.075f - Time::deltaTime;
    Step();
    EXPECT_NEAR(Alpha(bad), 0.6f, 0.02f) << "halfway through the fade";
}

// The fade's last frame lies a little before the charge time runs out (0.91 at 60 frames per
// second): a recharged ring must end at full opacity, whether by its own time or by a group
// reset that began while it faded.
TEST_F(BadRings, ARechargedRingEndsAtFullOpacity) {
    for (bool groupReset : {false, true}) {
        SCOPED_TRACE(groupReset ? "group reset during the fade" : "charge time over");
        bad->OnContact(nullptr, "Ball");
        gm().badRingsHit = 1;  // keep the ball: only the picture is under test
        if (groupReset) {
            bad->rechargeTime = 5 - 0.1f;
            Step();
            gm().badRingsHit = 0;
            Seconds(0.5f);
        } else {
            Seconds(5.2f);
        }
        EXPECT_TRUE(bad->badRingCollider->enabled());
        EXPECT_FLOAT_EQ(Alpha(bad), 1);
    }
}

}  // namespace
}  // namespace gb::test
