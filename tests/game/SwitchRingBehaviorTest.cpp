// Switch rings, no-break rings and the barrier: level 1-12's switch swaps its sets and is forced
// on when the rings are gone; steel only flashes at balls; the barrier hides 0.05 s after its
// first ball contact and returns with the power-up.

#include "RoundFixture.h"
#include "boot/SceneIndex.h"
#include "rings/BlockRingRemove.h"
#include "rings/Bricks.h"
#include "rings/FlashBehavior.h"
#include "rings/NoBreakRingBehavior.h"
#include "rings/SwitchRingBehavior.h"

namespace gb::test {
namespace {

// Plays real level scenes and checks switch, steel and barrier behaviour by what becomes active,
// pending or counted. Most tests hand contacts straight to OnContact with a tag string, then step
// the engine so that timers and frame updates can run; only the last one sends a moving ball
// through the physics. Flashes are counted as live FlashBehavior instances, so tests compare
// against a count taken just before the event.
class Switches : public RoundFixture {
protected:
    int Flashes() { return static_cast<int>(e().FindBehaviours<FlashBehavior>().size()); }
};

TEST_F(Switches, StrikesSwapTheSetsAndTheEndForcesThemOn) {
    Enter(scene::LevelScene(1, 12));
    auto found = e().FindBehaviours<SwitchRingBehavior>();
    ASSERT_EQ(found.size(), 1u);
    SwitchRingBehavior* s = found[0];
    Object* upper = s->switchOffItems.get();
    Object* lower = s->switchOnItems.get();
    ASSERT_TRUE(upper && lower);
    EXPECT_FALSE(s->switchStatus);
    EXPECT_TRUE(upper->activeSelf());
    EXPECT_FALSE(lower->activeSelf()) << "the starting state shows the off set";
    Step(20);

    s->OnContact(Ball(), "Ball");
    EXPECT_TRUE(s->switchStatus);
    EXPECT_TRUE(lower->activeSelf());
    EXPECT_FALSE(upper->activeSelf());
    EXPECT_TRUE(s->switchOnLight->activeSelf());
    s->OnContact(Ball(), "shots");
    EXPECT_TRUE(s->switchStatus) << "inside the 0.25 s window";
    // At 60 steps a second, 16 steps last about 0.267 s, just past the 0.25 s window, so the next
    // hit counts again.
    Step(16);
    s->OnContact(Ball(), "shots");
    EXPECT_FALSE(s->switchStatus);
    EXPECT_TRUE(upper->activeSelf());

    for (auto& o : e().objects())  // hidden ones too: their bonus flashes would count
        if (o->Get<Bricks>()) o->Remove();
    // Lets the removals settle first, so the baseline holds nothing caused by them.
    Step();
    const int before = Flashes();
    // The switch was left off, so an active on set can now come only from the forced ending.
    gm().bricksLeft = 0;
    Step();
    EXPECT_TRUE(s->switchCheck);
    EXPECT_TRUE(lower->activeSelf()) << "forced on at the end";
    EXPECT_TRUE(s->switchOnLight->activeSelf());
    EXPECT_FALSE(s->switchStatus) << "the state the player left stays";
    EXPECT_EQ(Flashes(), before + 1);
    Step();
    EXPECT_EQ(Flashes(), before + 1) << "once";
}

TEST_F(Switches, BothSetsBrokenInTurnClearTheLevel) {
    Enter(scene::LevelScene(1, 12));
    SwitchRingBehavior* s = e().FindBehaviours<SwitchRingBehavior>()[0];
    for (int set = 0; set < 2; ++set) {
        // Longer than the 0.25 s window, so the switch hit that ends each pass is accepted.
        Step(20);
        auto rings = e().FindBehaviours<Bricks>();
        // Only the set on show is found here: 5 rings at first, then the other 4 after the swap.
        EXPECT_EQ(rings.size(), set == 0 ? 5u : 4u);
        for (Bricks* b : rings) b->OnContact(Ball(), "Ball");
        Step(5);
        s->OnContact(Ball(), "Ball");
    }
    EXPECT_EQ(gm().bricksLeft, 0);
}

TEST_F(Switches, SteelFlashesAtBallsOnly) {
    Enter(scene::LevelScene(1, 7));
    auto steel = e().FindBehaviours<NoBreakRingBehavior>();
    ASSERT_EQ(steel.size(), 4u);
    EXPECT_EQ(steel[0]->object()->tag, "NoBreakRing");
    const int before = Flashes();
    steel[0]->OnContact(Ball(), "shots");
    EXPECT_EQ(Flashes(), before);
    steel[0]->OnContact(Ball(), "Ball");
    EXPECT_EQ(Flashes(), before + 1);
}

TEST_F(Switches, TheBarrierHidesAfterItsFirstBallContactAndComesBack) {
    Enter(7);
    Object* barrier = gm().blockerRing.get();
    ASSERT_NE(barrier, nullptr);
    EXPECT_FALSE(barrier->activeSelf()) << "hidden at set-up";
    gm().powerUp(6);
    EXPECT_TRUE(barrier->activeSelf());
    auto* wall = barrier->Get<BlockRingRemove>();
    wall->OnContact(Ball(), "Ball");
    wall->OnContact(Ball(), "Ball");
    const auto pending = e().PendingSteps();
    // Two contacts were made, so a second timer would show up as a count of 2.
    EXPECT_EQ(std::count_if(pending.begin(), pending.end(),
                            [](const PendingStepInfo& p) { return p.step == "DeactivateWall"; }),
              1)
        << "further contacts schedule nothing more";
    // The 0.05 s delay is three steps: after two the barrier still stands, after four it is gone.
    Step(2);
    EXPECT_TRUE(barrier->activeSelf());
    Step(2);
    EXPECT_FALSE(barrier->activeSelf());
    EXPECT_FALSE(wall->hitWall);
    gm().powerUp(6);
    EXPECT_TRUE(barrier->activeSelf());
}

TEST_F(Switches, TheBarrierTurnsABallBackInside) {
    Enter(7);
    gm().powerUp(6);
    Launch();
    // Send the ball straight down from the centre at the barrier.
    physics_->world().SetTransform(BallBody()->body(), {484.5f, 267.5f - 150}, 0);
    BallBody()->SetVelocity({0, -250});
    Seconds(0.5f);
    EXPECT_EQ(gm().paddlesLeft, 3);
    EXPECT_GT(BallBody()->velocity().y, 0) << "bounced back up";
    // Covers the whole 0.05 s delay even if the ball touched the barrier at the end of the first
    // wait.
    Seconds(0.1f);
    EXPECT_FALSE(gm().blockerRing->activeSelf());
}

}  // namespace
}  // namespace gb::test
