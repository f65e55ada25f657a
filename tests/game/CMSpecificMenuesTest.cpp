// Challenge mode extras through the real scene: item drops by score and draw, the won item,
// the video boost counter, the video service's readiness and failures, and the turning centre.

#include <filesystem>

#include "HudFixture.h"
#include "ads/VideoAdManager.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Services.h"
#include "play/CMRotateMiddle.h"
#include "play/CMSpecificMenues.h"

namespace gb::test {
namespace {

// Reaches the menus through their static instance, so a test calls Open before it uses the helpers
// that go through cm().
class Challenge : public HudFixture {
protected:
    // Entry 19 is level 1-20, whose rank decides whether items drop. The boost starts at 5 rather
    // than 0, so that a later 0 proves that entering the mode cleared it.
    void Open(bool dropsAvailable) {
        Enter(scene::kChallenge, [dropsAvailable](DataManager& d, TimerDataManager&) {
            d.ArcCompletionRank[0][19] = dropsAvailable ? 1 : 0;
            d.adBoostCounter = 5;
        });
        ASSERT_TRUE(CMSpecificMenues::instance);
    }
    CMSpecificMenues& cm() { return *CMSpecificMenues::instance; }
    // Sums all six counters, so one won item shows as a rise of 1 whichever kind was drawn.
    int Items() {
        DataManager& d = data();
        return d.slowBalls + d.bigPaddles + d.blockRings + d.extraBalls + d.magnets + d.paddleShots;
    }
    int ShownIcons() {
        int n = 0;
        for (auto* icon : {&cm().SlowBallIcon, &cm().BigPaddleIcon, &cm().BlockerRingIcon,
                           &cm().ExtraBallsIcon, &cm().MagnetIcon, &cm().ShootIcon})
            n += Active(*icon);
        return n;
    }
    // Searches all the recorded plays: it tells that a clip was played, not when or how often.
    bool Played(const std::string& clip) {
        for (auto& p : static_cast<NullAudio*>(Platform().audio)->Plays())
            if (p.clip == clip) return true;
        return false;
    }
};

TEST_F(Challenge, BeforeLevelOneTwentyIsFinishedNothingDropsAndTheOffersStayHidden) {
    Open(false);
    for (auto* o : {&cm().itemText, &cm().infoButtonPause, &cm().infoButtonInst, &cm().infoButtonGO,
                    &cm().videoAdTextwButtonPause, &cm().videoAdTextwButtonGO})
        EXPECT_FALSE(Active(*o));
    EXPECT_EQ(data().adBoostCounter, 0) << "entering Challenge mode zeroes the boost";
    // A score of 40 is past the certain-win mark of 25, so only the unfinished level can be what
    // holds the item back.
    gm().score = 40;
    GameOver();
    EXPECT_FALSE(cm().itemWon);
    EXPECT_EQ(Items(), 0);
    EXPECT_FALSE(Shown(cm().showItemWonPanel));
}

TEST(ChallengeDropRate, GrowsFourPerPointFromFiveAndIsCertainFromTwentyFive) {
    // From 5 points the rate is 4 x score: 12 gives 48 and 24 gives 96, then it stays at 100.
    // Below 5 it is -1, which no draw can fall under, as draws start at 0.
    const std::pair<float, float> table[] = {{0, -1},  {4, -1},   {5, 20},   {12, 48},
                                             {24, 96}, {25, 100}, {26, 100}, {400, 100}};
    for (auto [score, rate] : table)
        EXPECT_FLOAT_EQ(CMSpecificMenues::DropRate(score), rate) << "score " << score;
}

struct DropCase {
    float score;
    int winsBelow;  // a draw below this wins
};

// Adds only the parameter; the scene and its helpers come from Challenge.
class ChallengeDrops : public Challenge, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ChallengeDrops, ADrawBelowTheRateWinsExactlyOneItem) {
    Open(true);
    gm().score = GetParam().score;
    int wins = 0, losses = 0;
    // One draw proves little, so 300 are checked one by one against the limit. At score 5 about
    // one draw in five wins, so a run without both outcomes is practically impossible.
    for (int i = 0; i < 300; ++i) {
        const int before = Items();
        cm().CMItemDrop();
        ASSERT_EQ(cm().itemWon, cm().CMDropCalc < GetParam().winsBelow) << cm().CMDropCalc;
        ASSERT_GE(cm().CMDropCalc, 0);
        ASSERT_LE(cm().CMDropCalc, 98);
        ASSERT_EQ(Items(), before + (cm().itemWon ? 1 : 0));
        (cm().itemWon ? wins : losses)++;
    }
    // The limits at the ends allow one outcome only: 0 can never win, and 99 can never lose, since
    // the highest draw is 98. Each outcome is therefore demanded only where it can occur.
    if (GetParam().winsBelow > 0) {
        EXPECT_GT(wins, 0);
    }
    if (GetParam().winsBelow < 99) {
        EXPECT_GT(losses, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ChallengeDrops,
                         ::testing::Values(DropCase{4, 0}, DropCase{5, 20}, DropCase{25, 99}),
                         [](const auto& param) {
                             // The cast drops the decimals, because a test name may not hold the
                             // point that std::to_string writes for a float.
                             return "Score" + std::to_string(static_cast<int>(param.param.score));
                         });

TEST_F(Challenge, AWonItemRaisesOneCounterShowsOneIconAndIsSavedAtOnce) {
    Open(true);
    for (int kind = 1; kind <= 6; ++kind) {
        // With the old save deleted, a file found after the award must have been written by that
        // award and not by an earlier round of the loop.
        std::filesystem::remove(dir_ / "PlayerInfo13.dat");
        const int before = Items();
        cm().AwardWonItem(kind);
        EXPECT_EQ(Items(), before + 1);
        // Still one icon after several awards, so each award must also hide the icon of the one
        // before.
        EXPECT_EQ(ShownIcons(), 1);
        EXPECT_TRUE(Shown(cm().showItemWonPanel));
        EXPECT_TRUE(std::filesystem::exists(dir_ / "PlayerInfo13.dat"));
    }
    EXPECT_EQ(data().magnets, 1);
    EXPECT_EQ(Text(cm().ItemText), "Paddle Shots");
    // Kinds run from 1 to 6; a 7 must leave the total at the six items already won.
    cm().AwardWonItem(7);
    EXPECT_EQ(Items(), 6);
}

TEST_F(Challenge, AWinningGameOverAwardsTheDropAndPlaysTheWinSound) {
    Open(true);
    data().cmScore = 1000;  // no new high score: the win sound comes from the item alone
    gm().score = 30;
    GameOver();
    EXPECT_TRUE(cm().itemWon);
    EXPECT_EQ(Items(), 1);
    EXPECT_TRUE(Shown(cm().showItemWonPanel));
    EXPECT_TRUE(Played("gameWinClip"));
    EXPECT_EQ(Text(gm().cmGOText), "GAME OVER");
}

TEST_F(Challenge, AWatchedVideoSetsTheBoostToTenAndEachDropDecisionCountsItDown) {
    Open(true);
    ASSERT_TRUE(Shown(cm().permaBoostFrame) || Active(cm().permaBoostFrame));
    EXPECT_FALSE(Active(cm().adBoostCountPanelPause));
    // Stands in for the video service reporting success. The menu picks the flag up in its next
    // frame and clears it, so one video is credited once.
    VideoAdManager::instance->adSuccess = true;
    Step();
    EXPECT_FALSE(VideoAdManager::instance->adSuccess);
    EXPECT_TRUE(cm().adBoostActive);
    EXPECT_EQ(data().adBoostCounter, 10);
    EXPECT_EQ(Text(cm().adBoostCountDownPause), "Ad Boost! - 10");
    EXPECT_EQ(Text(cm().adBoostCountDownGO), "10");
    EXPECT_TRUE(Active(cm().adBoostCountPanelPause));
    EXPECT_TRUE(Active(cm().watchedVideoPanel));

    // A score of 0 cannot win, yet the boost still drops from 10 to 9: the decision is what
    // counts, not the win.
    gm().score = 0;
    GameOver();
    EXPECT_EQ(data().adBoostCounter, 9);
    EXPECT_EQ(Text(cm().dropRatePause), "Item Drops Active - Rate x4");
    // Jumps to the last boosted decision: 1 becomes 0, which also ends the boost and hides its
    // panel.
    data().adBoostCounter = 1;
    cm().CMItemDrop();
    EXPECT_EQ(data().adBoostCounter, 0);
    EXPECT_FALSE(cm().adBoostActive);
    EXPECT_FALSE(Active(cm().adBoostCountPanelGO));
    cm().CMItemDrop();
    EXPECT_EQ(data().adBoostCounter, 0) << "never below zero";
}

TEST_F(Challenge, TheVideoOfferFollowsTheServiceAndAFailureShowsOnce) {
    Open(true);
    VideoAdManager& ads = *VideoAdManager::instance;
    // The service's fields are set directly and a single frame follows, since the menu reads them
    // frame by frame.
    ads.allowButton = false;
    Step();
    EXPECT_TRUE(Active(cm().noConnectionFrame));
    EXPECT_TRUE(Active(cm().noConnectionFrameGO));
    ads.allowButton = true;
    Step();
    EXPECT_FALSE(Active(cm().noConnectionFrame));
    ads.showAdFail = true;
    Step();
    EXPECT_TRUE(Active(cm().adFailPanel));
    // The flag is used up as the panel opens, so one failure opens it once.
    EXPECT_FALSE(ads.showAdFail);
    ASSERT_TRUE(Tap("CMSpecificMenues.CloseAdFailPanel()"));
    EXPECT_FALSE(Active(cm().adFailPanel));
}

TEST_F(Challenge, TheRatePanelOpensFromThePausePanel) {
    Open(true);
    // The instructions have to go before the pause panel's button is tapped.
    DismissInstructions();
    ASSERT_TRUE(Tap("CMSpecificMenues.OpenRatePanel()"));
    EXPECT_TRUE(Shown(cm().ratePanel));
    ASSERT_TRUE(Tap("CMSpecificMenues.CloseRatePanel()"));
    EXPECT_FALSE(Shown(cm().ratePanel));
}

TEST_F(Challenge, TheCentreTurnsOnlyWhileTheRoundRuns) {
    Open(false);
    auto* middle = e().FindBehaviour<CMRotateMiddle>();
    ASSERT_NE(middle, nullptr);
    const float paused = middle->object()->localRotation;
    Step(30);
    EXPECT_FLOAT_EQ(middle->object()->localRotation, paused);
    Begin();
    // Read only after Begin, so that nothing turned before the round started counts. The 60 frames
    // make one second, so the turn should equal rotateSpeed.
    const float start = middle->object()->localRotation;
    Step(60);
    EXPECT_NEAR(middle->object()->localRotation - start, middle->rotateSpeed, 1.0f);
}

}  // namespace
}  // namespace gb::test
