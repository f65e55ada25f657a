// The first-clear bonus item: granted only on area 1's finale and only the first time; the
// panel shows the bonus item's picture.

#include "RoundFixture.h"
#include "boot/SceneIndex.h"
#include "rings/BonusPowerUpScript.h"
#include "state/DataManager.h"

namespace gb::test {
namespace {

// Puts a hand-built bonus script into a real round, so that a case can pick its kind, which a
// level's own script has already fixed.
class Bonus : public RoundFixture {
protected:
    // Awaken comes last, when the kind and the panels are already set for the script's start-up to
    // read.
    BonusPowerUpScript* Script(int kind) {
        Object* o = e().Create("BonusPowerUpScript");
        panel = e().Create("bonusPanel");
        // This order fixes the indices used below and in the test: pictures[3] is the extra
        // ball's.
        for (const char* n : {"wide", "slow", "block", "extra", "magnet", "shoot"})
            pictures.push_back(e().Create(n, panel));
        auto* s = o->Add<BonusPowerUpScript>();
        s->bonusPanel = panel;
        s->bonusPowerUp = kind;
        s->widePanel = pictures[0], s->slowPanel = pictures[1], s->blockPanel = pictures[2];
        s->extraPanel = pictures[3], s->magnetPanel = pictures[4], s->shootPanel = pictures[5];
        e().Awaken();
        return s;
    }
    Object* panel = nullptr;
    std::vector<Object*> pictures;
};

TEST_F(Bonus, TheFinalesFirstClearGrantsTheItemAndABarrierRing) {
    // The barrier ring comes on top of the item: kind 7 gives one ball and one ring, while kind 6
    // is itself a barrier and makes two. Level 19 shows the panel yet grants nothing.
    struct Case {
        int area, level, oldRank, kind;
        bool shown;
        int extraBalls, blockRings;
    } cases[] = {
        {1, 20, 0, 7, true, 1, 1},  {1, 20, 0, 6, true, 0, 2}, {1, 20, 0, 5, true, 0, 1},
        {1, 20, 2, 7, false, 0, 0}, {1, 19, 0, 7, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " rank " << c.oldRank << " kind " << c.kind);
        Enter(scene::LevelScene(c.area, c.level));
        // The finale holds a script of its own, which would grant a second time and spoil the
        // counts.
        for (auto* own : e().FindBehaviours<BonusPowerUpScript>()) own->object()->Remove();
        DataManager::data->ArcCompletionRank[0][static_cast<size_t>(c.level - 1)] = c.oldRank;
        // The fixture object outlives each round, so pointers from the last case would otherwise
        // stay at the front.
        pictures.clear();
        BonusPowerUpScript* s = Script(c.kind);
        EXPECT_FALSE(panel->activeSelf());
        if (c.kind == 7) {
            EXPECT_TRUE(pictures[3]->activeSelf());
            EXPECT_FALSE(pictures[0]->activeSelf());
        }
        Step();
        EXPECT_FALSE(panel->activeSelf()) << "not before the rings are gone";
        gm().bricksLeft = 0;
        Step(2);
        EXPECT_EQ(panel->activeSelf(), c.shown);
        EXPECT_EQ(DataManager::data->extraBalls, c.extraBalls);
        EXPECT_EQ(DataManager::data->blockRings, c.blockRings);
        EXPECT_EQ(s->validBonusLevel, c.blockRings > 0);
        // Ends this case's round before the next Enter, because the expected counters are totals
        // that start from zero.
        TearDown();
    }
}

TEST_F(Bonus, TheFinaleSceneHoldsThePanelAndItsFirstClearGrants) {
    Enter(scene::LevelScene(1, 20));
    auto scripts = e().FindBehaviours<BonusPowerUpScript>();
    ASSERT_EQ(scripts.size(), 1u);
    BonusPowerUpScript* s = scripts[0];
    EXPECT_EQ(s->bonusPowerUp, 7);
    EXPECT_FALSE(s->bonusPanel->activeSelf());
    EXPECT_TRUE(s->extraPanel->activeSelf());
    EXPECT_FALSE(s->widePanel->activeSelf());
    gm().bricksLeft = 0;
    Step(2);
    EXPECT_TRUE(s->bonusPanel->IsShown());
    EXPECT_EQ(DataManager::data->extraBalls, 1);
    EXPECT_EQ(DataManager::data->blockRings, 1);
}

}  // namespace
}  // namespace gb::test
