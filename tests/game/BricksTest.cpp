// Breakable rings: hit timers, layers, break values, the last ring, and the scoring contacts.

#include "RoundFixture.h"
#include "platform/physics/PhysicsSystem.h"
#include "rings/Bricks.h"
#include "rings/Score.h"
#include "rings/ScoreArcade.h"
#include "scenes/templates/Templates.h"

namespace gb::test {
namespace {

class Rings : public RoundFixture {
protected:
    /// An extra ring of `strength` beside the level's own (not counted in bricksLeft).
    Bricks* ExtraRing(int strength) {
        RingSpec desc;
        desc.strength = strength;
        desc.radius = 20;
        Object* o = BuildBreakableRing(e(), desc, {484.5f + 100, 267.5f + 60}, nullptr);
        e().Awaken();
        Step(7);  // past the ball's hit gap
        return o->Get<Bricks>();
    }
};

TEST_F(Rings, StrengthSetsLayersAndEachHoldingHitRaisesTheNextBreak) {
    struct Case {
        int strength;
        bool middleAfterFirst, centreAfterFirst;
    } cases[] = {{2, false, false}, {3, true, false}, {4, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        Enter(7);
        Bricks* b = ExtraRing(c.strength);
        const int left = gm().bricksLeft;
        EXPECT_EQ(b->middleRing->activeSelf(), c.strength >= 2);
        EXPECT_EQ(b->centerRing->activeSelf(), c.strength >= 3);
        b->OnContact(nullptr, "Ball");
        EXPECT_EQ(b->hitsLeft, c.strength - 1);
        EXPECT_EQ(b->middleRing->activeSelf(), c.middleAfterFirst);
        EXPECT_EQ(b->centerRing->activeSelf(), c.centreAfterFirst);
        EXPECT_EQ(gm().arcadeScoreUp, 1000);
        EXPECT_EQ(gm().score, 0) << "holding hits pay nothing yet";
        for (int hit = 2; hit <= c.strength; ++hit) {
            Step(7);
            b->OnContact(nullptr, "Ball");
        }
        EXPECT_TRUE(b->hitBrick);
        EXPECT_EQ(gm().bricksLeft, left - 1);
        // 500 more per hit, then the break pays the raised value.
        EXPECT_EQ(gm().score, 500.0f * static_cast<float>(c.strength + 1));
        TearDown();
    }
}

TEST_F(Rings, HitsInsideTheTimerWindowsChangeNothing) {
    Enter(7);
    Bricks* b = ExtraRing(5);
    b->OnContact(nullptr, "Ball");
    ASSERT_EQ(b->hitsLeft, 4);
    // Ignored contacts leave the timer running: the waits add up until a hit counts.
    struct Case {
        const char* tag;
        int frames;  // waited before this contact
        int hitsLeft;
    } cases[] = {
        {"Ball", 5, 4},     // 0.08 s: inside the ball's 0.1 s
        {"Ball", 2, 3},     // 0.12 s: counts
        {"shots", 12, 3},   // 0.2 s: inside the shot's 0.25 s
        {"shots", 4, 2},    // 0.27 s: counts
        {"Paddle", 30, 2},  // other tags never count
        {"Ball", 5, 1},
    };
    for (const Case& c : cases) {
        Step(c.frames);
        b->OnContact(nullptr, c.tag);
        EXPECT_EQ(b->hitsLeft, c.hitsLeft) << c.tag << " after " << c.frames;
    }
}

TEST_F(Rings, ABrokenRingIsRemovedAFrameOrTwoLaterAndBreaksOnlyOnce) {
    Enter(7);
    Bricks* b = ExtraRing(1);
    Ref<Object> ring = b->object();
    const int left = gm().bricksLeft;
    b->OnContact(nullptr, "Ball");
    Step(7);
    EXPECT_FALSE(ring);
    EXPECT_EQ(gm().bricksLeft, left - 1);
}

TEST_F(Rings, PaddleContactsResetTheBreakValueOnlyInArcadeLevels) {
    Enter(7);
    Object* paddle = gm().clonePaddle.get();  // the assembly hears all its pieces' contacts
    ASSERT_NE(paddle, nullptr);
    gm().arcadeScoreUp = 2500;
    paddle->Get<ScoreArcade>()->OnContact(nullptr, "Ball");
    EXPECT_EQ(gm().arcadeScoreUp, 500);

    Score* point = paddle->Get<Score>();
    Step(10);
    point->OnContact(nullptr, "Ball");
    EXPECT_EQ(gm().score, 0) << "no point per contact in arcade levels";
    EXPECT_EQ(point->scoreTimer, 0) << "but the timer restarts";
}

}  // namespace
}  // namespace gb::test
