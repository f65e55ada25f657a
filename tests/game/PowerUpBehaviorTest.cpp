// Falling pickups: the launch bounds and speeds, catching by a paddle, and what removes each
// kind (range, a lost paddle, the level's end for power-ups only).

#include "RoundFixture.h"
#include "boot/SceneIndex.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Label.h"
#include "rings/PowerUpBehavior.h"
#include "rings/ScoreTextBehavior3.h"
#include "rings/ScoreUpBehavior.h"
#include "scenes/templates/Templates.h"

namespace gb::test {
namespace {

// Spawns pickups straight from their templates, without breaking a ring, so each test picks the
// kind and the place.
class Pickups : public RoundFixture {
protected:
    Object* PowerUp(int kind, Vec2 at) {
        return e().Spawn(PowerUpPickupTemplate(kind), Vec3(at, -5));
    }
    Object* Coin(Vec2 at) { return e().Spawn(ScorePickupTemplate(500), Vec3(at, -4)); }
};

// The cases sit on both edges of a band 10 to each side of x = 484.5. At 474.5 and 494.5 the range
// is still the even -45 to 45; at 494.6 it becomes -50 to 4, mostly leftward, and at 474.4 its
// mirror image.
TEST_F(Pickups, TheLaunchLeansAwayFromTheSideItAppearsOn) {
    Enter(7);  // a limited-paddle level: pickups head up or down
    struct Case {
        float x;
        float minX, maxX;
    } cases[] = {{494.5f, -45, 45}, {474.5f, -45, 45}, {494.6f, -50, 4}, {474.4f, -4, 50}};
    for (const Case& c : cases) {
        // Direction and speed vary from launch to launch, so each place is tried 20 times against
        // the bounds.
        for (int i = 0; i < 20; ++i) {
            Object* o = PowerUp(2, {c.x, 300});
            auto* p = o->Get<PowerUpBehavior>();
            EXPECT_EQ(p->spawnMinX, c.minX) << c.x;
            EXPECT_EQ(p->spawnMaxX, c.maxX) << c.x;
            EXPECT_TRUE(p->upVDown == 1 || p->upVDown == -1);
            EXPECT_GE(p->powerUpSpeed, 54);
            EXPECT_LE(p->powerUpSpeed, 78);
            const Vec2 v = o->Get<Rigidbody>()->velocity();
            // The velocity's length equals the chosen speed, so the sideways lean alters the
            // direction and never the pace.
            EXPECT_NEAR(v.Length(), p->powerUpSpeed, 1e-3f);
            EXPECT_EQ(v.y > 0, p->upVDown > 0);
            o->Remove();
        }
    }
}

TEST_F(Pickups, FreeLevelsLaunchInAnyDirection) {
    Enter(scene::LevelScene(1, 10));
    bool left = false, right = false, up = false, down = false;
    for (int i = 0; i < 40; ++i) {
        Object* o = Coin({484.5f, 267.5f});
        auto* p = o->Get<ScoreUpBehavior>();
        EXPECT_EQ(p->upVDown, 0);
        // The direction may be shorter than 1 but not longer; the extra 0.0001 allows for float
        // rounding.
        EXPECT_LE(p->moveDirection.xy().Length(), 1.0001f);
        const Vec2 v = o->Get<Rigidbody>()->velocity();
        // One launch can show only one side and one height, so the flags gather over all 40.
        left |= v.x<0, right |= v.x> 0, up |= v.y > 0, down |= v.y < 0;
        o->Remove();
    }
    EXPECT_TRUE(left && right && up && down);
}

TEST_F(Pickups, APaddleCatchesAPowerUpOnceItHasBeenOutAFifthOfASecond) {
    Enter(7);
    Object* o = PowerUp(8, {484.5f, 267.5f});
    // The Ref turns false when the object is removed, which a raw pointer could not tell.
    Ref<Object> ref = o;
    auto* p = o->Get<PowerUpBehavior>();
    EXPECT_EQ(p->triggerTiming, 20);
    // The ball must pass through without using the pickup up; only the paddle's touch turns the
    // magnet on and removes it.
    p->OnOverlapBegin(nullptr, "Ball");
    EXPECT_TRUE(ref);
    p->OnOverlapBegin(nullptr, "Paddle");
    EXPECT_TRUE(gm().magnetOn);
    EXPECT_FALSE(ref);
}

TEST_F(Pickups, PowerUpsGoAtTheEndAndWithALostPaddleCoinsOnlyWithTheLoss) {
    struct Case {
        const char* what;
        bool endLevel, loseLife, far;
        bool powerUpStays, coinStays;
    } cases[] = {
        {"level won", true, false, false, false, true},
        {"paddle lost", false, true, false, false, false},
        {"out of range", false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(7);
        // 251 from x = 484.5 is out of range and 30 is well within it, so in the first two cases
        // distance cannot be what removes a pickup.
        const Vec2 at = c.far ? Vec2{484.5f + 251, 267.5f} : Vec2{484.5f + 30, 267.5f};
        Ref<Object> pu = PowerUp(4, at), coin = Coin(at);
        // The random launch is overridden so that the pickup stays where the case puts it.
        pu->Get<Rigidbody>()->SetVelocity({0, 0});
        coin->Get<Rigidbody>()->SetVelocity({0, 1});  // slow, so it stays in range
        if (c.endLevel) gm().bricksLeft = 0;
        if (c.loseLife) gm().isLifeLost = true;
        Step();
        EXPECT_EQ(static_cast<bool>(pu), c.powerUpStays);
        EXPECT_EQ(static_cast<bool>(coin), c.coinStays);
        if (c.endLevel && coin) {
            auto* s = coin->Get<ScoreUpBehavior>();
            EXPECT_TRUE(s->gameEndCheck);
            EXPECT_GE(s->scoreUpSpeed, 108);
            EXPECT_LE(s->scoreUpSpeed, 192);
            const Vec2 v = coin->Get<Rigidbody>()->velocity();
            // The coin was moving at 1 straight up. Winning gives it a new speed of 108 to 192
            // along the same line, so x stays 0.
            EXPECT_NEAR(v.Length(), s->scoreUpSpeed, 1e-3f);
            EXPECT_NEAR(v.x, 0, 1e-3f) << "the direction is kept";
        }
        // Each case enters a new round, so the last one is torn down here. GoogleTest calls
        // TearDown once more after the body, so it must bear running twice in a row.
        TearDown();
    }
}

TEST_F(Pickups, ACoinTouchingTwoPaddlesScoresOnce) {
    Enter(7);
    Object* o = Coin({484.5f, 267.5f});
    Ref<Object> ref = o;
    auto* s = o->Get<ScoreUpBehavior>();
    s->OnOverlapBegin(nullptr, "Paddle");
    // The second touch comes before the coin is removed, so the coin itself must remember it was
    // caught; otherwise the score would be 1000 with two score texts.
    s->OnOverlapBegin(nullptr, "Paddle");
    EXPECT_EQ(gm().score, 500);
    EXPECT_EQ(gm().scoreText->text(), "Score: 500");
    auto texts = e().FindBehaviours<ScoreTextBehavior3>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->object()->localPosition.z, -2);
    // At 60 frames a second, two frames are about 0.033 s, short of the 0.05 s delay, and four are
    // about 0.067 s, past it.
    Step(2);
    EXPECT_TRUE(ref) << "removed 0.05 s after the catch";
    Step(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(gm().score, 500);
}

}  // namespace
}  // namespace gb::test
