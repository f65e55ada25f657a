// The ball's launch, its arcade speed rules, and the magnet's hold and release.

#include <cmath>

#include "RoundFixture.h"
#include "boot/SceneIndex.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/ParticleSystem.h"
#include "play/MovePaddles.h"

namespace gb::test {
namespace {

class BallMotion : public RoundFixture {
protected:
    float Speed() { return BallBody()->velocity().Length(); }
    // The default start-speed setting 3 gives BallForce 2.5.
    float StartSpeed() {
        BallMove* m = BallMover();
        return m->speedAdder + 2.5f * m->speedMultiplier + m->speedRandom;
    }
};

TEST_F(BallMotion, LiftingTheFingerLaunchesTheRestingBall) {
    Enter(7);
    EXPECT_FALSE(BallMover()->ballTailParticles->emitting) << "no trail while resting";
    Launch();
    ASSERT_TRUE(gm().ballInPlay);
    EXPECT_TRUE(BallMover()->ballInPlay);
    EXPECT_EQ(Ball()->parent(), nullptr);
    EXPECT_FALSE(BallBody()->isKinematic());
    EXPECT_TRUE(BallMover()->ballTailParticles->emitting);
    EXPECT_EQ(BallMover()->BallForce, 2.5f);
    EXPECT_NEAR(Speed(), StartSpeed(), 0.01f);
    EXPECT_GE(BallMover()->speedRandom, -10);
    EXPECT_LE(BallMover()->speedRandom, 10);
    // Launched toward the arena: downward from the resting place on the top paddle.
    EXPECT_LT(BallBody()->velocity().y, 0);
}

TEST_F(BallMotion, NoLaunchWhilePaused) {
    Enter(7, 1080, 1920, /*unpause=*/false);
    Launch();
    EXPECT_FALSE(gm().ballInPlay);
}

TEST_F(BallMotion, ArcadeSpeedGrowsAfterTheDelayAndIsCapped) {
    Enter(7);
    Launch();
    BallMove* m = BallMover();
    struct Case {
        const char* what;
        float timer;
        bool slow;
        float powerDown;
        float extra;  // over the start speed; < 0: the speed is exactly -extra
    } cases[] = {
        {"before the delay", 10, false, 0, 0},
        {"40 s past the delay", m->timeToSpeedUp + 40, false, 0, 2 * m->speedMultiplier},
        {"fast balls", 10, false, 60, 105},
        {"capped", 5000, false, 0, -500},
        {"slow balls, not capped", 5000, true, 0, -144},
    };
    for (const Case& c : cases) {
        gm().speedTimer = c.timer;
        gm().PUActive4 = c.slow;
        gm().PSpeedIncrease = c.powerDown;
        Step();
        const float expected = c.extra < 0 ? -c.extra : StartSpeed() + c.extra;
        EXPECT_NEAR(Speed(), expected, 0.1f) << c.what;
    }
}

TEST_F(BallMotion, BallsStopDeadWhenNoRingsAreLeft) {
    Enter(7);
    Launch();
    gm().bricksLeft = 0;
    Step();
    EXPECT_EQ(Speed(), 0);
    Step(10);
    EXPECT_EQ(Speed(), 0);
}

TEST_F(BallMotion, MagnetSeatsTheBallOnThePaddleItTouchedAndReleasesIt) {
    Enter(7);
    Launch();
    Object* bottomPaddle = gm().clonePaddle->FindChild("PaddleBottom");
    ASSERT_NE(bottomPaddle, nullptr);
    // Put the flying ball just above the bottom paddle, then let it touch with the magnet on.
    physics_->world().SetTransform(BallBody()->body(), {484.5f + 20, 267.5f - 200}, 0);
    Step(2);
    gm().magnetOn = true;
    BallMover()->OnContact(bottomPaddle, "Paddle");
    EXPECT_TRUE(BallMover()->ballStuck);
    EXPECT_TRUE(MovePaddles::instance->ballStuck);
    EXPECT_EQ(Ball()->parent(), gm().clonePaddle.get());
    // Seated where it touched, 1 unit clear of the face.
    const Vec2 faceCentre{0, BallMover()->faceCentreOffset};
    const Vec2 seat = Ball()->localPosition.xy();
    EXPECT_NEAR(Vec2::Distance(seat, faceCentre), BallMover()->heldSeatRadius, 1e-3f);
    EXPECT_NEAR(seat.y, -208.76f, 0.01f);
    EXPECT_GT(seat.x, 15);
    EXPECT_TRUE(BallBody()->isKinematic());
    EXPECT_EQ(Speed(), 0);
    EXPECT_TRUE(gm().cloneBall[0]->IsShown());

    // Held, it turns with the paddles: finger to the lower right.
    Finger(InputEvent::Type::PointerDown, 540, 1700);
    Step();
    Finger(InputEvent::Type::PointerMove, 900, 1500);
    Step(3);
    EXPECT_GT(Ball()->Position().x, 484.5f + 20) << "carried round with the assembly";
    EXPECT_TRUE(BallMover()->ballStuck);

    Finger(InputEvent::Type::PointerUp, 900, 1500);
    Step(2);
    EXPECT_FALSE(BallMover()->ballStuck);
    EXPECT_EQ(Ball()->parent(), nullptr);
    EXPECT_FALSE(BallBody()->isKinematic());
    EXPECT_NEAR(Speed(), StartSpeed(), 0.05f);
    // It leaves into the arena, away from the paddle it sat on, and is not caught again.
    const Vec2 out = Ball()->Position().xy() - Vec2{484.5f, 267.5f};
    EXPECT_LT(Vec2::Dot(BallBody()->velocity(), out), 0) << "heading back in";
    const float released = out.Length();
    Step(12);
    EXPECT_FALSE(BallMover()->ballStuck);
    EXPECT_LT(Vec2::Distance(Ball()->Position().xy(), {484.5f, 267.5f}), released - 40)
        << "it left the paddle";
}

// One contact of the ball with the paddle assembly counts once, also where it touches two
// pieces at a seam (the paddle's middle, the end of the middle piece): one point in Chill mode,
// one sound. The resting ball sits clear of the face, so a launch touches nothing.
TEST_F(BallMotion, OnePaddleContactCountsOnce) {
    Enter(scene::kChill);
    auto hits = [&] {
        int n = 0;
        for (const PlayRecord& p : dynamic_cast<NullAudio&>(game_->audio()).Plays())
            n += p.clip == "noBreakHitClip";
        return n;
    };
    Launch();
    Step(10);
    EXPECT_EQ(gm().score, 0) << "the launch touched the paddle";
    EXPECT_EQ(hits(), 0);
    for (float offAxis : {0.0f, 5.0f, 12.0f}) {
        SCOPED_TRACE(offAxis);
        const float score = gm().score;
        const int before = hits();
        const float a = (-90 + offAxis) * kDegToRad;
        const Vec2 dir{std::cos(a), std::sin(a)};
        physics_->world().SetTransform(BallBody()->body(), Vec2{484.5f, 267.5f} + dir * 190, 0);
        BallBody()->SetVelocity(dir * 200);
        Step(20);
        EXPECT_EQ(gm().score, score + 1);
        EXPECT_EQ(hits(), before + 1);
        EXPECT_LT(Vec2::Dot(BallBody()->velocity(), dir), 0) << "it rebounded";
    }
}

}  // namespace
}  // namespace gb::test
