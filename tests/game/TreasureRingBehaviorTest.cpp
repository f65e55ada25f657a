// Treasure and item rings: their showers while rings remain and as the last ring, the break's
// pay, the flash of every contact, the item ring's counts, and the clear bonus of both.

#include "RoundFixture.h"
#include "boot/SceneIndex.h"
#include "rings/Bricks.h"
#include "rings/FlashBehavior.h"
#include "rings/MassItemRingBehavior.h"
#include "rings/PowerUpBehavior.h"
#include "rings/ScoreUpBehavior.h"
#include "rings/TreasureRingBehavior.h"
#include "scenes/templates/Templates.h"

namespace gb::test {
namespace {

class RewardRings : public RoundFixture {
protected:
    // Builds one ring of the given kind in the scene already entered, awakens it and runs a step,
    // so the caller gets a behaviour that has lived through one frame. Call Enter first.
    template <class T>
    T* Ring(RingKind kind, int spawns, int powerUpType = 0) {
        RingSpec desc;
        desc.kind = kind;
        desc.spawns = spawns;
        desc.powerUpType = powerUpType;
        // Entry i allows kind i + 2, so index 0 gives 2 and index 5 gives 7; the item ring test
        // relies on these being the only kinds released.
        desc.PU[0] = desc.PU[5] = true;  // kinds 2 and 7
        desc.radius = 18;
        Object* o = BuildRing(e(), desc, {484.5f + 120, 267.5f + 90}, nullptr,
                              [](const std::string&) { return nullptr; });
        e().Awaken();
        Step();
        return o->Get<T>();
    }
    template <class T>
    int Count() {
        return static_cast<int>(e().FindBehaviours<T>().size());
    }
};

TEST_F(RewardRings, ATreasureRingBurstsIntoCoinsAndFlashesAtEveryContact) {
    // Counts of 0 and -2 both end up as 5, while a positive count such as 8 is kept.
    struct Case {
        int spawns, expected;
    } cases[] = {{0, 5}, {-2, 5}, {8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawns);
        Enter(scene::LevelScene(1, 11));
        auto* t = Ring<TreasureRingBehavior>(RingKind::Treasure, c.spawns);
        EXPECT_EQ(t->scoreUpSpawnsTotal, c.expected);
        const int left = gm().bricksLeft;
        t->OnContact(nullptr, "shots");
        EXPECT_EQ(gm().bricksLeft, left - 1);
        EXPECT_EQ(gm().score, 1000);
        EXPECT_EQ(Count<ScoreUpBehavior>(), c.expected);
        EXPECT_EQ(Count<PowerUpBehavior>(), 0) << "no power-up, no chance draw";
        t->OnContact(nullptr, "Ball");
        EXPECT_EQ(gm().bricksLeft, left - 1) << "breaks once";
        // No step runs between the two contacts, so both flashes are still there to count.
        EXPECT_EQ(Count<FlashBehavior>(), 2) << "but flashes again";
        // Ends the round so the next case enters a new one. GoogleTest calls TearDown again after
        // the body, so it has to bear a second call.
        TearDown();
    }
}

TEST_F(RewardRings, AsTheLastRingTheyPayTheWinShower) {
    // Level 1-11 releases 11 score pickups at the win; its own rings go first.
    for (RingKind kind : {RingKind::Treasure, RingKind::Item}) {
        Enter(scene::LevelScene(1, 11));
        for (auto* b : e().FindBehaviours<Bricks>()) b->object()->Remove();
        for (auto* b : e().FindBehaviours<TreasureRingBehavior>()) b->object()->Remove();
        Step();
        // Set by hand before the ring is built; the later check for 0 holds only if building the
        // ring leaves the count at 1.
        gm().bricksLeft = 1;
        Behaviour* ring = kind == RingKind::Treasure
                              ? static_cast<Behaviour*>(Ring<TreasureRingBehavior>(kind, 3))
                              : static_cast<Behaviour*>(Ring<MassItemRingBehavior>(kind, 3, 1));
        ring->OnContact(nullptr, "Ball");
        EXPECT_EQ(gm().bricksLeft, 0);
        EXPECT_EQ(Count<PowerUpBehavior>(), 0);
        if (kind == RingKind::Treasure) {
            // The level's 11 pickups replace the ring's own 3.
            EXPECT_EQ(Count<ScoreUpBehavior>(), 11);
        } else {
            // Draws of 55..64 give nothing.
            const auto* m = static_cast<MassItemRingBehavior*>(ring);
            EXPECT_LE(Count<ScoreUpBehavior>(), 11);
            EXPECT_GE(m->scoreItemIndex, 0);
        }
        TearDown();
    }
}

TEST_F(RewardRings, AnItemRingReleasesItsPowerUpsWhileRingsRemain) {
    // Zero again means 5, but here a negative count releases nothing, unlike the treasure ring's.
    // Type 11 releases nothing even with a count of 4.
    struct Case {
        int spawns, powerUpType, expected;
    } cases[] = {{0, 7, 5}, {3, 1, 3}, {-1, 1, 0}, {4, 11, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawns);
        Enter(scene::LevelScene(1, 14));
        auto* m = Ring<MassItemRingBehavior>(RingKind::Item, c.spawns, c.powerUpType);
        m->OnContact(nullptr, "Ball");
        EXPECT_TRUE(m->hitBrick);
        EXPECT_EQ(Count<PowerUpBehavior>(), c.expected);
        for (auto* p : e().FindBehaviours<PowerUpBehavior>())
            EXPECT_TRUE(p->powerUpType == 2 || p->powerUpType == 7) << p->powerUpType;
        EXPECT_EQ(Count<ScoreUpBehavior>(), 0);
        EXPECT_EQ(gm().score, 1000);
        TearDown();
    }
}

TEST_F(RewardRings, StandingRewardRingsPayTheClearBonusOnce) {
    Enter(scene::LevelScene(1, 14));
    auto* m = Ring<MassItemRingBehavior>(RingKind::Item, 3, 2);
    auto* t = Ring<TreasureRingBehavior>(RingKind::Treasure, 3);
    for (auto* b : e().FindBehaviours<Bricks>()) b->object()->Remove();
    // The objects are gone a few steps later, so raw pointers could not be tested then; a Ref
    // reads as false once its object is removed.
    Ref<Object> a = m->object(), b = t->object();
    // Emptying the count by hand clears the level with both rings still standing and untouched.
    gm().bricksLeft = 0;
    Step();
    // The level's own item ring pays as well.
    EXPECT_EQ(gm().score, 3 * 3000);
    EXPECT_TRUE(m->pointCheck && t->pointCheck);
    Step(4);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    // Still 9000 after the rings have gone: three rings at 3000, paid once.
    EXPECT_EQ(gm().score, 3 * 3000);
}

}  // namespace
}  // namespace gb::test
