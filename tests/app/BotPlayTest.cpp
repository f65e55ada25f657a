// The autoplayer in play: it wins the first level with the strong setting, the same run gives
// the same result, and its finger lands where the paddle rules turn the assembly as it means.

#include <gtest/gtest.h>

#include <cmath>

#include "app/BotPath.h"
#include "app/BotPilot.h"
#include "app/BotRunner.h"
#include "play/RotatePaddles.h"

namespace gb {
namespace {

TEST(BotPlay, StrongWinsLevelOneOneOnSeedOneAndReplaysTheSameRun) {
    BotRunSpec desc;
    desc.level = 0;
    desc.seed = 1;
    desc.skill = BotSkill::Strong();
    const BotLevelResult first = BotRunner::PlayLevel(desc);
    EXPECT_EQ(first.outcome, BotOutcome::Won);
    EXPECT_GE(first.stars, 1);
    EXPECT_GE(first.score, 5000);
    EXPECT_GT(first.winSeconds, 0);
    EXPECT_LE(first.winSeconds, first.playSeconds);
    EXPECT_EQ(nlohmann::json(BotRunner::PlayLevel(desc)), nlohmann::json(first));
}

TEST(BotPlay, OutOfTimeIsNotAWin) {
    BotRunSpec desc;
    desc.level = 9;  // 1-10, not won in a few seconds
    desc.skill = BotSkill::Ordinary();
    desc.maxSeconds = 2;
    const BotLevelResult r = BotRunner::PlayLevel(desc);
    EXPECT_EQ(r.outcome, BotOutcome::TimedOut);
    EXPECT_EQ(r.stars, 0);
    EXPECT_NEAR(r.playSeconds, 2, 0.05);
}

// Whatever turn it asks for, the finger lies where the game's own clamp leaves it, and the
// assembly's turn rule (finger angle + 90) gives back the asked-for turn.
TEST(BotPlay, FingerTurnsTheAssemblyAsAsked) {
    struct Case {
        int levelType;
        float limitsX, limitsY;
    };
    for (const Case c : {Case{0, 38, 11}, Case{1, 17, 20}, Case{1, 26, 17}, Case{3, 38, 11}}) {
        BotView v;
        v.levelType = c.levelType;
        v.limitsX = c.limitsX;
        v.limitsY = c.limitsY;
        v.screenWidth = 1080;
        v.screenHeight = 1920;
        const float limit = BotPilot::TurnLimit(v);
        EXPECT_EQ(limit < 180, v.Limited());
        for (float want = -170; want <= 170; want += 10) {
            const Vec2 px = BotPilot::FingerOffset(v, want);
            Vec2 up{px.x, -px.y};
            if (v.Limited()) {
                const Vec2 clamped =
                    RotatePaddles::ClampOffset(up, c.limitsX, c.limitsY, 1080, 1920);
                EXPECT_NEAR(clamped.x, up.x, 1e-3) << want;
                EXPECT_NEAR(clamped.y, up.y, 1e-3) << want;
            }
            const float got = std::atan2(up.y, up.x) * kRadToDeg + 90;
            const float expected = v.Limited() ? std::fmax(-limit, std::fmin(limit, want)) : want;
            EXPECT_NEAR(std::remainder(got - expected, 360.0f), 0, 0.01)
                << c.levelType << " " << want;
        }
    }
}

TEST(BotPlay, PathBouncesOffRingsToThePaddleCircle) {
    const Vec2 centre{484.5f, 267.5f};
    // Straight out to the right: crosses at 0 degrees after 210 units.
    BotCrossing c = BotPath::Trace(centre, {100, 0}, {});
    ASSERT_TRUE(c.found);
    EXPECT_NEAR(c.angle, 0, 1e-3);
    EXPECT_NEAR(c.time, 2.1, 1e-3);
    // A ring straight ahead sends it back to 180 degrees, with one ring struck.
    BotObstacle ring{centre + Vec2{100, 0}, 20, true, BotObstacle::Kind::Target};
    c = BotPath::Trace(centre, {100, 0}, {ring});
    ASSERT_TRUE(c.found);
    EXPECT_NEAR(std::fabs(c.angle), 180, 1e-2);
    EXPECT_EQ(c.targetHits, 1);
    EXPECT_NEAR(c.time, (73 + 73 + 210) / 100.0, 1e-2);
    // A resting ball goes nowhere.
    EXPECT_FALSE(BotPath::Trace(centre, {0, 0}, {ring}).found);
}

// A ball the magnet holds waits for the finger to lift, as a player's would: the autoplayer
// turns to a release line and lifts its finger, then presses again to play on.
TEST(BotPlay, LetsABallTheMagnetHoldsGo) {
    for (const BotSkill& skill : {BotSkill::Strong(), BotSkill::Ordinary()}) {
        SCOPED_TRACE(skill.name);
        BotView v;
        v.inRound = true;
        v.paused = false;
        v.assembly = true;
        v.ballInPlay = true;
        v.paddlesLeft = 3;
        v.bricksLeft = 4;
        v.screenWidth = 1080;
        v.screenHeight = 1920;
        v.pivotPixel = {540, 960};
        v.obstacles.push_back({{484.5f, 267.5f + 80}, 20, true, BotObstacle::Kind::Target});
        const Vec2 centre{484.5f, 267.5f}, seat{30, -207};  // held on the bottom paddle
        v.balls.push_back({1, centre + seat, {0, 0}, false});
        BotPilot pilot(skill, 1);
        bool pressed = false, lifted = false;
        for (int frame = 0; frame < 120 && !lifted; ++frame) {
            for (const BotAction& a : pilot.Act(v, 1.0f / 60)) {
                if (a.kind != BotAction::Kind::Pointer) continue;
                pressed = pressed || a.event.type == InputEvent::Type::PointerDown;
                lifted = pressed && a.event.type == InputEvent::Type::PointerUp;
                // The assembly follows the held finger, carrying the ball.
                const Vec2 d = a.event.pixel - v.pivotPixel;
                v.rotation = std::atan2(-d.y, d.x) * kRadToDeg + 90;
                const float r = v.rotation * kDegToRad;
                v.balls[0].position = centre + Vec2{seat.x * std::cos(r) - seat.y * std::sin(r),
                                                    seat.x * std::sin(r) + seat.y * std::cos(r)};
            }
        }
        EXPECT_TRUE(lifted) << "the finger never let the ball go";
        v.balls[0].flying = true;  // released
        v.balls[0].velocity = {0, 250};
        bool again = false;
        for (int frame = 0; frame < 30 && !again; ++frame)
            for (const BotAction& a : pilot.Act(v, 1.0f / 60))
                again = again || (a.kind == BotAction::Kind::Pointer &&
                                  a.event.type == InputEvent::Type::PointerDown);
        EXPECT_TRUE(again) << "and pressed again to play on";
    }
}

}  // namespace
}  // namespace gb
