// Turning the paddle assembly toward the finger: free and limited levels, the top grip, and the
// block while a lost paddle is replaced.

#include <cmath>

#include "RoundFixture.h"
#include "play/MovePaddles.h"
#include "play/MovePaddles2.h"
#include "play/RotatePaddles.h"

namespace gb::test {
namespace {

constexpr int kFreeLevel = 16;    // 1-10: type 0, turns freely, has a top grip
constexpr int kLimitedLevel = 9;  // 1-3: type 1, limits 26 and 17

float Wrapped(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360 : d;
}

class Paddles : public RoundFixture {
protected:
    float Turn() { return Wrapped(gm().clonePaddle->Rotation()); }
    /// Press at `from`, then move the same finger to `to`.
    void Drag(Vec2 from, Vec2 to) {
        Finger(InputEvent::Type::PointerDown, from.x, from.y);
        Step();
        Finger(InputEvent::Type::PointerMove, to.x, to.y);
        Step();
    }
};

TEST(RotatePaddlesClamp, ConfinesTheFingerToABoxBelowThePivot) {
    // 1000 x 2000 pixels, limits 26 and 17: x in [-260, 260], y in [-720, -340].
    struct Case {
        Vec2 in, out;
    } cases[] = {
        {{0, -500}, {0, -500}},     {{-900, 500}, {-260, -340}},  {{900, -1500}, {260, -720}},
        {{100, -339}, {100, -340}}, {{-260, -720}, {-260, -720}},
    };
    for (const Case& c : cases) {
        Vec2 got = RotatePaddles::ClampOffset(c.in, 26, 17, 1000, 2000);
        EXPECT_EQ(got, c.out) << c.in.x << ", " << c.in.y;
    }
}

TEST_F(Paddles, BottomPaddlePointsAtTheFinger) {
    Enter(kFreeLevel);
    // Without the top grip every press turns the bottom paddle toward the finger.
    gm().clonePaddle->Child(0)->SetActive(false);
    // The pivot is the middle of a 1080 x 1920 screen.
    struct Case {
        const char* where;
        Vec2 finger;
        float turn;
    } cases[] = {{"below", {540, 1500}, 0},
                 {"right", {1000, 960}, 90},
                 {"above", {540, 300}, 180},
                 {"left", {80, 960}, 270}};
    for (const Case& c : cases) {
        Drag({540, 1700}, c.finger);
        EXPECT_NEAR(Turn(), c.turn, 0.01f) << c.where;
        Finger(InputEvent::Type::PointerUp, c.finger.x, c.finger.y);
        Step();
    }
}

TEST_F(Paddles, TopGripTurnsTheTopPaddleTowardTheFinger) {
    Enter(kFreeLevel);
    EXPECT_TRUE(gm().clonePaddle->Child(0)->activeSelf()) << "type 0 has a top grip";
    Drag({540, 400}, {1000, 960});
    ASSERT_TRUE(MovePaddles2::instance->paddleMoveable);
    EXPECT_FALSE(MovePaddles::instance->paddleMoveable);
    EXPECT_NEAR(Turn(), 270, 0.01f) << "the top paddle faces right";
}

TEST_F(Paddles, LimitedLevelsHaveNoTopGripAndClampTheTurn) {
    Enter(kLimitedLevel, 1000, 2000);
    EXPECT_FALSE(gm().clonePaddle->Child(0)->activeSelf());
    // A finger far up and left is pulled into the box: at most ~37 degrees from straight down.
    Drag({500, 1800}, {0, 100});
    const float expected = std::atan2(-340.0f, -260.0f) * 57.29578f + 90;
    EXPECT_NEAR(Turn(), Wrapped(expected), 0.01f);
    EXPECT_NEAR(gm().clonePaddle->Get<RotatePaddles>()->mousex, -260, 0.01f);
    EXPECT_NEAR(gm().clonePaddle->Get<RotatePaddles>()->mousey, -340, 0.01f);
}

TEST_F(Paddles, APressDuringAReplacementLeavesThePaddlesStill) {
    Enter(kFreeLevel);
    gm().isLifeLost = true;
    Drag({540, 1700}, {1000, 960});
    EXPECT_FALSE(MovePaddles::instance->paddleMoveable);
    EXPECT_NEAR(Turn(), 0, 0.01f);
    Finger(InputEvent::Type::PointerUp, 1000, 960);
    Step();
    EXPECT_TRUE(MovePaddles::instance->resetting) << "the replacement is not done yet";
    EXPECT_FALSE(MovePaddles::instance->ballActive);
    gm().isLifeLost = false;
    Drag({540, 1700}, {1000, 960});
    EXPECT_FALSE(MovePaddles::instance->paddleMoveable) << "still waiting for a clean release";
    Finger(InputEvent::Type::PointerUp, 1000, 960);
    Step();
    Drag({540, 1700}, {1000, 960});
    EXPECT_TRUE(MovePaddles::instance->paddleMoveable);
    EXPECT_NEAR(Turn(), 90, 0.01f);
}

}  // namespace
}  // namespace gb::test
