// Level results through real level scenes: stars, best score, batteries per new star, the
// level-complete button placement, first-clear prizes and area completion.

#include <limits>

#include "HudFixture.h"
#include "platform/ui/UIElement.h"
#include "rings/Bricks.h"
#include "rings/MassItemRingBehavior.h"
#include "rings/ScoreUpBehavior.h"
#include "rings/TreasureRingBehavior.h"
#include "ui/ArcadeUIPos.h"

namespace gb::test {
namespace {

// Ends rounds in real level scenes and checks what the result writes to the save, pays out and
// shows. Each test prepares the save before its level scene starts, then Finish empties the field,
// sets the score and raises the tally flag, and the following step evaluates the result. The tests
// then compare saved ranks, coins and items with the level manager's figures and the panels. The
// negative constants are markers that the table test swaps for the level's own star thresholds.
constexpr int kOneStar = -1, kTwoStars = -2, kThreeStars = -3;

// The rows of the table fill this by position. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct ResultCase {
    const char* name;
    int area, level;
    int oldRank;
    float oldBest;
    float score;  // or kOneStar.. for the level's own thresholds
    int expectRank;
    int expectBatteries;
    int expectBonus;
    bool expectBest;
    int expectBigPaddles;  // prize 2 is one Wide Paddle
};

// Serves both the table and the single tests; GetParam works only inside the TEST_P.
class LevelResult : public HudFixture, public ::testing::WithParamInterface<ResultCase> {
protected:
    /// Tallies `score` as the round manager does when the last ring has gone. The rings (and
    /// any score pickups) go first, so that no bonus changes the score under test.
    void Finish(float score) {
        for (Bricks* ring : e().FindBehaviours<Bricks>()) ring->object()->Remove();
        for (TreasureRingBehavior* ring : e().FindBehaviours<TreasureRingBehavior>())
            ring->object()->Remove();
        for (MassItemRingBehavior* ring : e().FindBehaviours<MassItemRingBehavior>())
            ring->object()->Remove();
        for (ScoreUpBehavior* pickup : e().FindBehaviours<ScoreUpBehavior>())
            pickup->object()->Remove();
        // Lets the removals take effect before the score is set, so anything they add to it is
        // overwritten by the value under test.
        Step();
        gm().score = score;
        gm().bricksLeft = 0;
        gm().scoreTallied = true;
        // The result is evaluated during this step, from the score and flags just set.
        Step();
    }
};

TEST_P(LevelResult, PaysForNewStarsOnly) {
    const ResultCase& c = GetParam();
    const int a = c.area - 1, l = c.level - 1;
    // The save counts areas and levels from 0. Area and total stars start equal to this level's
    // old rank, as if no other level had been played, so one expected rank serves all three checks
    // afterwards.
    Enter(scene::LevelScene(c.area, c.level), [&](DataManager& d, TimerDataManager&) {
        d.ArcCompletionRank[a][l] = c.oldRank;
        d.ArcScores[a][l] = c.oldBest;
        d.AreaStars[a] = c.oldRank;
        d.TotalStars = c.oldRank;
    });
    const Level& level = *LevelData::instance->currentLevel;
    float score = c.score == kOneStar      ? static_cast<float>(level.oneStarScore)
                  : c.score == kTwoStars   ? static_cast<float>(level.twoStarScore)
                  : c.score == kThreeStars ? static_cast<float>(level.threeStarScore)
                                           : c.score;
    // Read after the scene has started, so only what the result itself pays shows up in the
    // difference.
    const int coins = data().coins;
    LevelManager& lm = *refsLevelManager();
    Finish(score);

    EXPECT_EQ(data().ArcCompletionRank[a][l], c.expectRank);
    EXPECT_EQ(lm.numBatsEarned, c.expectBatteries);
    // Coins rise by the batteries alone: the bonus figure checked next is not paid on top of them.
    EXPECT_EQ(data().coins, coins + c.expectBatteries);
    EXPECT_EQ(menus().bonusBats, c.expectBonus);
    EXPECT_EQ(data().AreaStars[a], c.expectRank);
    EXPECT_EQ(data().TotalStars, c.expectRank);
    EXPECT_EQ(Active(lm.BatteriesEarned), c.expectBatteries > 0);
    EXPECT_EQ(Active(lm.highScoreLC), c.expectBest);
    // A score equal to the old best counts as a new best, as the 6000 against 6000 case shows; a
    // lower one leaves the saved score alone.
    EXPECT_FLOAT_EQ(data().ArcScores[a][l], c.expectBest ? score : c.oldBest);
    EXPECT_EQ(Text(lm.PanelHighScoreText), "High Score: " + FormatFloat(data().ArcScores[a][l]));
    EXPECT_EQ(Text(gm().BatteriesText), std::to_string(data().coins));
    EXPECT_EQ(data().bigPaddles, c.expectBigPaddles);
    Vec2 buttons = ArcadeUIPos::instance->LCbuttons2->Get<UIElement>()->anchoredPosition;
    // The button row sits at a different height when the batteries are shown, so both must follow
    // the same condition.
    EXPECT_EQ(buttons.y, c.expectBatteries > 0 ? 74 : 254);

    Step(5);
    EXPECT_EQ(data().coins, coins + c.expectBatteries) << "evaluated once per visit";
}

// Pay goes by stars gained, not stars reached: from one to three on 1-3 is 2 * 20 = 40, and from
// none to three on 10-2 is 3 * 40 = 120. The prize depends on the old rank instead: a score of 1
// on 2-5 earns no star yet still brings the Wide Paddle, while a level already starred gives none.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelResult,
    ::testing::Values(
        ResultCase{"ExactlyTwoStars", 1, 1, 0, 0, kTwoStars, 2, 40, 10, true, 0},
        ResultCase{"ThreeStarsKeptOnAOneStarReplay", 1, 1, 3, 99999, kOneStar, 3, 0, 0, false, 0},
        ResultCase{"OneToThreeStars", 1, 3, 1, 100, kThreeStars, 3, 40, 10, true, 0},
        ResultCase{"AreaTenFirstClear", 10, 2, 0, 0, kThreeStars, 3, 120, 30, true, 0},
        ResultCase{"EqualScoreIsANewBest", 1, 1, 1, 6000, 6000, 1, 0, 0, true, 0},
        ResultCase{"BelowOneStarStillPaysThePrize", 2, 5, 0, 0, 1, 0, 0, 0, true, 1},
        ResultCase{"NoPrizeOnceStarred", 2, 5, 1, 9000, kOneStar, 1, 0, 0, false, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// A rank outside 0..3 can only come from a damaged save: the stars a win reaches count from
// the rank as it would read in range, and nothing overflows on the way to the batteries.
TEST_F(LevelResult, ADamagedRankPaysOnlyForStarsReallyReached) {
    const struct {
        int oldRank;
        int expectBatteries;
    } cases[] = {{std::numeric_limits<int>::min(), 40}, {-5, 40}, {7, 0},
                 {std::numeric_limits<int>::max(), 0}};
    // The score reaches two stars. Ranks below 0 read as 0, so two new stars pay 2 * 20 = 40;
    // ranks above 3 read as 3, so nothing is new. Subtracting the smallest int from 2 directly
    // would overflow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oldRank);
        Enter(scene::LevelScene(1, 1), [&](DataManager& d, TimerDataManager&) {
            d.ArcCompletionRank[0][0] = c.oldRank;
        });
        const int coins = data().coins;
        Finish(static_cast<float>(LevelData::instance->currentLevel->twoStarScore));
        EXPECT_EQ(refsLevelManager()->numBatsEarned, c.expectBatteries);
        EXPECT_EQ(data().coins, coins + c.expectBatteries);
    }
}

TEST_F(LevelResult, StarsShowOneAfterAnother) {
    // The instIndex of 1-1 is 3, so this switches off that level's own entry before the round
    // begins.
    Enter(scene::LevelScene(1, 1),
          [](DataManager& d, TimerDataManager&) { d.instPanelsActive[3] = false; });
    Begin();
    Finish(static_cast<float>(LevelData::instance->currentLevel->threeStarScore));
    Seconds(0.6f);
    EXPECT_TRUE(gm().cleared1->activeSelf());
    EXPECT_FALSE(gm().cleared2->activeSelf());
    // The times add up: only the first star is showing after 0.6 seconds, and all three are by
    // 1.6.
    Seconds(1.0f);
    EXPECT_TRUE(gm().cleared2->activeSelf());
    EXPECT_TRUE(gm().cleared3->activeSelf());
    EXPECT_TRUE(gm().cleared3_2->activeSelf());
}

TEST_F(LevelResult, TheTwentiethLevelCompletesItsAreaOnlyWithEveryLevelStarred) {
    for (bool oneMissing : {true, false}) {
        // Each pass boots afresh, so stars and completed areas from the first cannot leak into the
        // second. The save is edited between Boot and Load, in time for the level scene to start
        // with it.
        Boot();
        // Fills levels 1 to 19 only; the star for 2-20 has to come from the result itself. Index
        // 7, cleared in the first pass, is level 2-8.
        for (int l = 0; l < 19; ++l) data().ArcCompletionRank[1][l] = 1;
        if (oneMissing) data().ArcCompletionRank[1][7] = 0;
        Load(scene::LevelScene(2, 20));
        Finish(static_cast<float>(LevelData::instance->currentLevel->oneStarScore));
        EXPECT_EQ(data().AreasComplete[1], !oneMissing);
        EXPECT_EQ(refsLevelManager()->areaCompleteCheck, !oneMissing);
        EXPECT_TRUE(timers().areaUnlockable) << "area 4 is still closed";
        // Closes this pass before the next Boot. The test framework calls TearDown once more after
        // the body, so it must tolerate a repeated call.
        TearDown();
    }
}

TEST_F(LevelResult, AllItemsPrizeAddsOneOfEach) {
    Enter(scene::LevelScene(1, 20));
    ASSERT_EQ(LevelData::instance->currentLevel->prizeIndex, 7);
    // A score of 0 earns no star, so the items below show that the prize needs only a finished
    // round on a level not yet starred.
    Finish(0);
    // One of each from the prize; the first clear of 1-20 also grants its bonus item (a
    // Multi-Ball) and a Barrier Ring.
    EXPECT_EQ(data().slowBalls, 1);
    EXPECT_EQ(data().bigPaddles, 1);
    EXPECT_EQ(data().magnets, 1);
    EXPECT_EQ(data().paddleShots, 1);
    EXPECT_EQ(data().extraBalls, 2);
    EXPECT_EQ(data().blockRings, 2);
    // The combined prize has a panel of its own, and the single-item panel must stay hidden
    // although a slow ball was granted too.
    EXPECT_TRUE(Shown(menus().allPrize));
    EXPECT_FALSE(Active(menus().slowPrize));
}

}  // namespace
}  // namespace gb::test
