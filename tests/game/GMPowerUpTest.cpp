// The round manager's power-ups in a real level: opposite kinds ending each other, durations,
// a kind taken again, multi-ball's source and turn and its limit, the magnet, and the shots.

#include <algorithm>
#include <cmath>
#include <map>

#include "RoundFixture.h"
#include "boot/SceneIndex.h"
#include "play/ShotBehavior.h"

namespace gb::test {
namespace {

// Adds views of the round's shots and balls to the fixture; the tests start kinds through powerUp
// and then step the game.
class PowerUps : public RoundFixture {
protected:
    // An empty reference counts as not shown, so a removed piece and a hidden one look the same
    // here.
    bool Shown(const Ref<Object>& o) { return o && o->IsShown(); }
    int Shots() { return static_cast<int>(e().FindBehaviours<ShotBehavior>().size()); }
    // Skips empty slots but keeps slot order, so the source ball comes first and the two new ones
    // follow.
    std::vector<Object*> Balls() {
        std::vector<Object*> out;
        for (auto& slot : gm().cloneBall)
            if (slot) out.push_back(slot.get());
        return out;
    }
};

TEST_F(PowerUps, OppositeKindsEndEachOtherAndTimedKindsRunOut) {
    struct Case {
        const char* what;
        int first, second;
        // Pointers to members let each row name the flags it watches; gm().*c.firstOn reads the
        // one chosen.
        bool GM::*firstOn;
        bool GM::*secondOn;
        float secondLasts;
    } cases[] = {
        {"wide then narrow", 2, 3, &GM::PUActive2, &GM::PUActive3, 6},
        {"narrow then wide", 3, 2, &GM::PUActive3, &GM::PUActive2, 10},
        {"fast then slow", 5, 4, &GM::PUActive5, &GM::PUActive4, 10},
        {"slow then fast", 4, 5, &GM::PUActive4, &GM::PUActive5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(7);
        gm().powerUp(c.first);
        Step();
        EXPECT_TRUE(gm().*c.firstOn);
        // One second is well short of the first kind's 6 or 10 s, so when its flag falls below,
        // the second kind must have ended it.
        Seconds(1);
        gm().powerUp(c.second);
        Step();
        EXPECT_FALSE(gm().*c.firstOn);
        EXPECT_TRUE(gm().*c.secondOn);
        // Width is shown by two pieces: narrow hides both, wide shows both, and normal width shows
        // cloneNormalP alone.
        if (c.second == 3) {
            EXPECT_FALSE(Shown(gm().clonePaddleEx));
            EXPECT_FALSE(Shown(gm().cloneNormalP)) << "narrow: both width pieces hidden";
            EXPECT_FALSE(Shown(UIManager::instance->PU2)) << "the wide indicator goes";
        }
        if (c.second == 2) {
            EXPECT_TRUE(Shown(gm().clonePaddleEx) && Shown(gm().cloneNormalP));
        }
        if (c.second == 4) {
            EXPECT_EQ(gm().PSpeedIncrease, 0) << "the fast balls' speed goes too";
        }
        if (c.second == 5) {
            EXPECT_EQ(gm().PSpeedIncrease, 60);
        }
        // Checks about a tenth of a second on either side of the end, which pins the duration
        // without relying on an exact frame.
        Seconds(c.secondLasts - 0.1f);
        EXPECT_TRUE(gm().*c.secondOn);
        Seconds(0.2f);
        EXPECT_FALSE(gm().*c.secondOn);
        EXPECT_EQ(gm().PSpeedIncrease, 0);
        EXPECT_TRUE(Shown(gm().cloneNormalP)) << "back to normal width";
        EXPECT_FALSE(Shown(gm().clonePaddleEx));
        TearDown();
    }
}

TEST_F(PowerUps, ThePowerUpRingOnTheLaunchLineStartsItsKindWhichThenRunsOut) {
    struct Case {
        int area, level, kind;
        bool GM::*on;
        float GM::*timer;
        float lasts;
    } cases[] = {
        {1, 10, 2, &GM::PUActive2, &GM::PUTimer2, 10},
        {1, 17, 3, &GM::PUActive3, &GM::PUTimer3, 6},
        {1, 19, 4, &GM::PUActive4, &GM::PUTimer4, 10},
        {1, 15, 5, &GM::PUActive5, &GM::PUTimer5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Enter(scene::LevelScene(c.area, c.level));
        Launch();
        // Gives the launch up to a second to reach the ring and stops on the frame the kind
        // starts, so the duration is measured from there.
        for (int i = 0; i < 60 && !(gm().*c.on); ++i) Step();
        ASSERT_TRUE(gm().*c.on) << "the first launch strikes the ring";
        // Hold the ball still so that no lost paddle ends the power-up early.
        BallBody()->SetKinematic(true);
        BallBody()->SetVelocity({0, 0});
        Seconds(c.lasts - 0.2f);
        EXPECT_TRUE(gm().*c.on);
        Seconds(0.4f);
        EXPECT_FALSE(gm().*c.on);
        // The timer counts up and keeps its value once the kind ends, so it must stand within a
        // frame and a half of the full duration.
        EXPECT_NEAR(gm().*c.timer, c.lasts, 1.5f / 60);
        // All three paddles left proves that the kind ran out by itself and was not cut short by a
        // lost ball.
        EXPECT_EQ(gm().paddlesLeft, 3);
        TearDown();
    }
}

TEST_F(PowerUps, AKindTakenAgainStartsItsTimeAgain) {
    Enter(7);
    // The second take comes at 6 s. After 7.5 s more, 13.5 s have passed since the first, beyond
    // its 10 s, so only a restart keeps the kind on. At 10.5 s after the second it must be off;
    // had the times been added together, it would still be running.
    for (int kind : {2, 8}) {
        SCOPED_TRACE(kind);
        gm().powerUp(kind);
        Seconds(6);
        gm().powerUp(kind);
        Seconds(7.5f);
        EXPECT_TRUE(kind == 2 ? gm().PUActive2 : gm().magnetOn) << "still on from the second";
        Seconds(3);
        EXPECT_FALSE(kind == 2 ? gm().PUActive2 : gm().magnetOn);
    }
}

TEST_F(PowerUps, MultiBallTurnsTwoNewBallsTenDegreesEitherWay) {
    Enter(7);
    Launch();
    Step(5);
    // Taken before the power-up, as the reference for the new balls' speed and turn.
    const Vec2 v = BallBody()->velocity();
    const float speed = v.Length();
    ASSERT_GT(speed, 80);
    const Vec3 at = Ball()->Position();
    gm().powerUp(7);
    EXPECT_EQ(gm().ballCount, 3);
    EXPECT_EQ(gm().ballsPlaced, 2);
    EXPECT_TRUE(gm().spawnBallFound);
    ASSERT_TRUE(gm().cloneBall[1] && gm().cloneBall[2]);
    // Slot 1 turns counter-clockwise and slot 2 clockwise. The atan2 of cross and dot product
    // gives the signed angle from the old heading to the new, so swapped balls would fail.
    const float turns[2] = {10, -10};
    for (int i = 0; i < 2; ++i) {
        Object* b = gm().cloneBall[static_cast<size_t>(i + 1)].get();
        EXPECT_EQ(b->Position().xy(), at.xy());
        EXPECT_EQ(b->parent(), nullptr);
        const Vec2 nv = b->Get<Rigidbody>()->velocity();
        EXPECT_NEAR(nv.Length(), speed, speed * 0.001f);
        const float angle = std::atan2(Vec2::Cross(v, nv), Vec2::Dot(v, nv)) * kRadToDeg;
        EXPECT_NEAR(angle, turns[i], 0.05f);
    }
}

// The new balls start on top of the source ball; they must not push one another together.
TEST_F(PowerUps, TheMultiBallFanKeepsItsThreeHeadings) {
    Enter(7);
    Launch();
    Step(5);
    gm().powerUp(7);
    ASSERT_EQ(Balls().size(), 3u);
    std::vector<Ref<Object>> balls;
    // Held as references, so a ball that disappears during the steps fails the check below instead
    // of being read after it has gone.
    for (Object* b : Balls()) balls.push_back(b);
    Step(6);
    float headings[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(balls[static_cast<size_t>(i)]);
        const Vec2 v = balls[static_cast<size_t>(i)]->Get<Rigidbody>()->velocity();
        headings[i] = std::atan2(v.y, v.x) * kRadToDeg;
    }
    // Headings jump at 180 degrees: from 175 to -175 the plain difference is -350, which remainder
    // turns into the true 10.
    EXPECT_NEAR(std::remainder(headings[1] - headings[0], 360.0f), 10, 0.1f);
    EXPECT_NEAR(std::remainder(headings[2] - headings[0], 360.0f), -10, 0.1f);
}

TEST_F(PowerUps, MultiBallFromARestingBallLeavesStraightOutFromThePivot) {
    Enter(7);
    gm().powerUp(7);
    ASSERT_EQ(gm().ballCount, 3);
    // A resting ball has no velocity to copy, so the direction comes from the line between pivot
    // and ball, and the speed is a fixed 200. The acos drops the sign, so both balls read as 10
    // degrees.
    const Vec2 out = (Ball()->Position().xy() - gm().clonePaddle->Position().xy()).Normalized();
    for (int i = 1; i <= 2; ++i) {
        const Vec2 nv = gm().cloneBall[static_cast<size_t>(i)]->Get<Rigidbody>()->velocity();
        EXPECT_NEAR(nv.Length(), 200, 0.1f);
        EXPECT_NEAR(std::acos(Vec2::Dot(out, nv.Normalized())) * kRadToDeg, 10, 0.05f);
    }
}

TEST_F(PowerUps, MultiBallWithFifteenBallsOnlySounds) {
    Enter(7);
    // Only the counter is raised, without making more balls, so the single ball found at the end
    // shows that none was added.
    gm().ballCount = 15;
    gm().powerUp(7);
    EXPECT_EQ(gm().ballCount, 15);
    EXPECT_EQ(gm().ballsPlaced, 0);
    EXPECT_FALSE(gm().spawnBallFound);
    EXPECT_EQ(Balls().size(), 1u);
}

TEST_F(PowerUps, ShotsComeInThreeVolleysOfFourAndGoAtTheirRange) {
    Enter(7);
    gm().powerUp(9);
    int fired = 0;
    float nearest = 1000;  // the shots must leave the paddle ends, not die on them
    std::vector<Ref<Object>> seen;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Step();
        for (ShotBehavior* s : e().FindBehaviours<ShotBehavior>()) {
            // A reference to a removed shot no longer yields an object, so a later shot is not
            // mistaken for an earlier one. That makes fired count distinct shots: 3 volleys of 4
            // are 12.
            bool known = false;
            for (auto& r : seen) known = known || r.get() == s->object();
            if (!known) {
                seen.push_back(s->object());
                ++fired;
            }
        }
        for (ShotBehavior* s : e().FindBehaviours<ShotBehavior>())
            nearest = std::min(nearest, s->distance);
    }
    EXPECT_EQ(fired, 12);
    EXPECT_LT(nearest, 150);
    EXPECT_EQ(gm().shotsFired, 3);
    EXPECT_FALSE(gm().PUActive9);
    EXPECT_EQ(Shots(), 0) << "every shot has gone by contact or range";
}

// The shots of a volley all aim at the centre: they cross there and fly on beyond it.
TEST_F(PowerUps, ShotsFlyOnPastTheCentre) {
    Enter(7);
    // Clears the rings out of the shots' way; the Step that follows lets the removal take effect
    // before the first volley.
    for (auto& o : e().objects())
        if (o->tag.find("Ring") != std::string::npos) o->Remove();
    Step();
    gm().powerUp(9);
    struct Seen {
        float nearest;
        bool beyond;
    };
    // Keyed by object id, since shots come and go during the three seconds.
    std::map<uint64_t, Seen> shots;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Step();
        for (ShotBehavior* s : e().FindBehaviours<ShotBehavior>()) {
            if (s->object()->IsGone()) continue;
            const float d = Vec2::Distance(s->object()->Position().xy(), {484.5f, 267.5f});
            // try_emplace inserts only on first sight and otherwise returns the existing entry, so
            // a shot's nearest distance carries on from frame to frame.
            Seen& seen = shots.try_emplace(s->object()->id(), Seen{d, false}).first->second;
            seen.nearest = std::min(seen.nearest, d);
            // Being far out is not enough, as each shot starts that way. It must first have come
            // within 5 of the centre and then be more than 60 away.
            seen.beyond = seen.beyond || (seen.nearest < 5 && d > 60);
        }
    }
    EXPECT_EQ(shots.size(), 12u);
    for (auto& [id, seen] : shots) EXPECT_TRUE(seen.beyond) << "shot " << id << " stopped short";
}

TEST_F(PowerUps, ABarrierTakenBeforeTheLaunchWaitsForABallHeadingOut) {
    Enter(7);
    // Without rings the ball can bounce off only the barrier and the paddles, so a return can be
    // put down to the barrier.
    for (auto& o : e().objects())
        if (o->tag.find("Ring") != std::string::npos) o->Remove();
    gm().powerUp(6);
    Step();
    ASSERT_TRUE(Shown(gm().blockerRing));
    Launch();
    Seconds(0.5f);
    EXPECT_TRUE(Shown(gm().blockerRing)) << "the launched ball crossed it inward: not used";

    // Heading out, the ball is turned back and the barrier goes.
    const Vec2 centre{484.5f, 267.5f};
    // Starts 150 below the centre and heads down at 250, which in 0.4 s would carry it to 250 from
    // the centre. Ending inside 203 and moving up therefore means that it was turned back.
    physics_->world().SetTransform(BallBody()->body(), centre + Vec2{0, -150}, 0);
    BallBody()->SetVelocity({0, -250});
    Seconds(0.4f);
    EXPECT_GT(BallBody()->velocity().y, 0) << "turned back";
    EXPECT_LT(Vec2::Distance(Ball()->Position().xy(), centre), 203);
    EXPECT_FALSE(Shown(gm().blockerRing));
}

TEST_F(PowerUps, AShotAimsAtTheCentreAndGoesBeyondTwoHundredFifty) {
    Enter(7);
    Object* s = e().Spawn(gm().shot, {484.5f + 200, 267.5f, 0});
    ShotBehavior* shot = s->Get<ShotBehavior>();
    EXPECT_NEAR(shot->moveDirection.x, -1, 1e-5f);
    EXPECT_NEAR(s->Get<Rigidbody>()->velocity().x, -shot->shotSpeed, 1e-3f);
    // With the shot halted, its distance changes only through centerPoint, which the loop moves
    // instead.
    s->Get<Rigidbody>()->SetVelocity({0, 0});
    Ref<Object> ref = s;
    // The order matters: 249.5 must leave the shot alive for the second pass, where 250.5 removes
    // it. The raw pointer is last used before that Step; afterwards only the reference is asked.
    for (float out : {249.5f, 250.5f}) {
        shot->centerPoint = Vec3(s->Position().xy() + Vec2{out, 0}, 0);
        Step();
        EXPECT_EQ(static_cast<bool>(ref), out < 250) << out;
    }
}

}  // namespace
}  // namespace gb::test
