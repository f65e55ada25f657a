// The round manager through a real level scene: set-up, lost balls and paddles, game over,
// completion with the paddle multiplier.

#include "RoundFixture.h"
#include "platform/physics/PhysicsSystem.h"
#include "play/DeadZone.h"
#include "rings/Bricks.h"

namespace gb::test {
namespace {

// Plays rounds on a real level scene and checks the round manager's counters, objects and queued
// steps after each event. A ball is lost by moving its physics body below the arena and stepping,
// while rings are broken by calling their contact handler directly. What follows a loss or a win
// is delayed, so the tests look first at the queued steps and then run the frames that carry them
// out.
class Round : public RoundFixture {
protected:
    /// Throws the flying ball out of the arena; DeadZone sees it once physics has stepped.
    void LoseBall() {
        // A failed ASSERT leaves only this helper, not the test that called it, so callers check
        // the round's state themselves.
        ASSERT_NE(BallBody(), nullptr);
        physics_->world().SetTransform(BallBody()->body(), {484.5f, 267.5f - 400}, 0);
        Step(2);  // at 60 frames per second not every frame holds a 0.02 s physics step
    }
    std::vector<Bricks*> Rings() { return e().FindBehaviours<Bricks>(); }
    bool Pending(const std::string& step) {
        for (auto& p : e().PendingSteps())
            if (p.step == step) return true;
        return false;
    }
};

TEST_F(Round, LevelOneStartsReady) {
    Enter(7);
    EXPECT_EQ(gm().sceneIndex, 7);
    EXPECT_EQ(gm().paddlesLeft, 3);
    EXPECT_EQ(gm().bricksLeft, 5);
    EXPECT_EQ(gm().arcadeScoreUp, 500);
    EXPECT_EQ(gm().ballCount, 1);
    EXPECT_EQ(gm().badRingsHit, 1);
    EXPECT_FALSE(gm().ballInPlay);
    EXPECT_EQ(gm().score, 0);
    ASSERT_NE(Ball(), nullptr);
    // Until launch the ball hangs on the paddle assembly as a kinematic body, so it turns with the
    // paddles.
    EXPECT_EQ(Ball()->parent(), gm().clonePaddle.get());
    EXPECT_TRUE(BallBody()->isKinematic());
    EXPECT_EQ(Rings().size(), 5u);
}

TEST_F(Round, LostBallCostsAPaddleOnceAndANewAssemblyFollows) {
    Enter(7);
    Launch();
    ASSERT_TRUE(gm().ballInPlay);
    // This pointer is only compared later and never dereferenced, because the assembly it names is
    // gone after the loss.
    Object* oldAssembly = gm().clonePaddle.get();
    LoseBall();
    EXPECT_EQ(gm().paddlesLeft, 2);
    EXPECT_EQ(gm().ballCount, 0);
    EXPECT_TRUE(gm().deadBall);
    EXPECT_TRUE(gm().isLifeLost);
    EXPECT_FALSE(gm().ballInPlay);
    EXPECT_FALSE(gm().clonePaddle);
    EXPECT_TRUE(gm().cloneDeathParticles);
    EXPECT_TRUE(Pending("CheckGameOver"));
    EXPECT_TRUE(Pending("SetupPaddle"));
    Step(10);
    EXPECT_EQ(gm().paddlesLeft, 2) << "the loss is reported once";

    Seconds(1.0f);
    ASSERT_TRUE(gm().clonePaddle);
    EXPECT_NE(gm().clonePaddle.get(), oldAssembly);
    EXPECT_FALSE(gm().cloneDeathParticles) << "the burst goes a second after it came";
    Seconds(0.2f);
    EXPECT_FALSE(gm().deadBall);
    EXPECT_FALSE(gm().isLifeLost);
    EXPECT_EQ(gm().ballCount, 1);
    EXPECT_EQ(Ball()->parent(), gm().clonePaddle.get());
}

TEST_F(Round, ASecondBallInPlayTakesTheLossAlone) {
    Enter(7);
    Launch();
    // Only the count is raised and no second ball exists; the loss must bring it from 2 to 1 and
    // leave the paddles alone.
    gm().ballCount = 2;
    LoseBall();
    EXPECT_EQ(gm().ballCount, 1);
    EXPECT_EQ(gm().paddlesLeft, 3);
    EXPECT_FALSE(gm().deadBall);
}

TEST_F(Round, LosingTheLastPaddleEndsTheRound) {
    Enter(7);
    for (int paddle = 3; paddle >= 1; --paddle) {
        Launch();
        ASSERT_TRUE(gm().ballInPlay) << paddle;
        LoseBall();
        ASSERT_EQ(gm().paddlesLeft, paddle - 1);
        // The next launch needs the replacement assembly and its ball, which take over a second to
        // be ready. After the last paddle none comes, so the queue is checked at once.
        if (paddle > 1) Seconds(1.3f);
    }
    EXPECT_FALSE(Pending("SetupPaddle"));
    if (gm().paddleFlash3) {
        EXPECT_TRUE(gm().paddleFlash3->activeSelf());
    }
    for (auto* icon : {&gm().UIPaddle1, &gm().UIPaddle2, &gm().UIPaddle3}) {
        if (*icon) {
            EXPECT_FALSE((*icon)->activeSelf());
        }
    }
    Seconds(1.1f);
    EXPECT_FALSE(gm().paddleShown);
    EXPECT_FALSE(Pending("CheckGameOver"));
    if (gm().gameOver) {
        EXPECT_TRUE(gm().gameOver->activeSelf());
    }
}

TEST_F(Round, BreakingTheLastRingStopsPlayAndTalliesWithThePaddleMultiplier) {
    struct Case {
        int paddles;
        float finalScore;
    } cases[] = {{3, 20000}, {2, 15000}, {1, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paddles);
        Enter(7);
        Step(10);  // rings take counted hits after 0.1 s
        gm().paddlesLeft = c.paddles;
        // The list of rings is taken once, before the first break, so breaking them does not
        // disturb the loop.
        for (Bricks* b : Rings()) b->OnContact(nullptr, "Ball");
        // Five breaks in a row with no paddle contact: 1000 + 1500 + 2000 + 2500 + 3000.
        EXPECT_EQ(gm().score, 10000);
        EXPECT_EQ(gm().bricksLeft, 0);
        EXPECT_FALSE(gm().cloneBall[0]) << "the balls go when the level is won";
        EXPECT_TRUE(Pending("LevelComplete"));
        // The tally must fall between 3.4 s and 3.6 s after the win. It multiplies the score by 1,
        // 1.5 or 2 for one, two or three paddles left, so 10000 with two paddles becomes 15000.
        Seconds(3.4f);
        EXPECT_FALSE(gm().scoreTallied);
        Seconds(0.2f);
        EXPECT_TRUE(gm().scoreTallied);
        EXPECT_EQ(gm().score, c.finalScore);
        EXPECT_FALSE(gm().clonePaddle);
        // Each case needs a new game, so the old one and its directory are dropped here before the
        // next Enter.
        TearDown();
    }
}

TEST_F(Round, LightsWinPaysEveryStandingRingTheClearBonus) {
    Enter(7);
    Step(10);
    Bricks* first = Rings()[0];
    first->OnContact(nullptr, "Ball");
    ASSERT_EQ(gm().score, 1000);
    ASSERT_EQ(gm().bricksLeft, 4);
    // Setting the count to zero wins the level with four rings still standing. The next frame pays
    // 3000 for each, 13000 with the first break.
    gm().bricksLeft = 0;
    Step();
    EXPECT_EQ(gm().score, 1000 + 4 * 3000) << "the broken ring pays nothing more";
    Step(5);
    EXPECT_TRUE(Rings().empty());
}

}  // namespace
}  // namespace gb::test
