// The in-round display through real scenes: pause and "Begin!", Escape, leaving with and
// without the heart, items, hearts, the indicators, the Chill speed, score resets and focus.

#include <cmath>

#include "HudFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace gb::test {
namespace {

using Hud = HudFixture;

constexpr int kLevel11 = scene::LevelScene(1, 1);

TEST_F(Hud, ALevelOpensFrozenOnBeginAndPausesWithContinue) {
    Enter(kLevel11);
    EXPECT_TRUE(ui().isPaused);
    EXPECT_TRUE(Shown(ui().pausePanel));
    EXPECT_EQ(Text(ui().continueButtonText), "Begin!");
    // Both readings come from the game clock, so thirty frames that leave it untouched show that
    // the start panel freezes the round.
    double before = Time::time;
    Step(30);
    EXPECT_EQ(Time::time, before) << "no game time passes before the round is begun";
    // Level 1-1's instruction panel lies over the start panel and blocks its button.
    EXPECT_FALSE(Tap("UIManager.SwitchPaused()") && !ui().isPaused);

    Begin();
    EXPECT_FALSE(ui().isPaused);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(Shown(ui().pausePanel));
    ASSERT_TRUE(Tap("UIManager.SwitchPaused()"));
    Step();
    EXPECT_TRUE(Shown(ui().pausePanel));
    EXPECT_FLOAT_EQ(Time::timeScale, 0);
    EXPECT_EQ(Text(ui().continueButtonText), "Continue");
    EXPECT_FALSE(data().instPanelsActive[3]) << "the closed instruction panel stays seen";
}

TEST_F(Hud, WithNoHeartsTheContinueButtonOpensTheHeartsWindow) {
    Enter(kLevel11, [](DataManager& d, TimerDataManager& t) {
        // Panel 3 counts as already seen, so it does not cover the start panel and the button can
        // be tapped without Begin.
        d.instPanelsActive[3] = false;
        t.lives = 0;
    });
    ASSERT_TRUE(Tap("UIManager.SwitchPaused()"));
    Step();
    EXPECT_TRUE(ui().isPaused);
    EXPECT_FLOAT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(Shown(ui().GetHeartsPanel));
}

struct EscapeCase {
    // Also becomes the test's name through the generator below, so it must be unique and made of
    // letters and digits.
    const char* name;
    int scene;
    bool begin;
    int expectScene;  // -1: stays, and the round is paused
};

class HudEscape : public HudFixture, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(HudEscape, LeavesOrPauses) {
    const EscapeCase& c = GetParam();
    Enter(c.scene);
    // Without Begin the start panel is still up, which counts as paused: Escape then leaves for
    // the title. After Begin the first Escape just pauses.
    if (c.begin) Begin();
    int lives = timers().lives;
    Key(Key::Escape);
    Step();
    if (c.expectScene < 0) {
        EXPECT_EQ(e().activeScene(), c.scene);
        EXPECT_TRUE(ui().isPaused);
    } else {
        EXPECT_EQ(e().activeScene(), c.expectScene);
    }
    EXPECT_EQ(timers().lives, lives) << "Escape never costs a heart";
}

INSTANTIATE_TEST_SUITE_P(
    Table, HudEscape,
    ::testing::Values(EscapeCase{"ArcadeRunningPauses", kLevel11, true, -1},
                      EscapeCase{"ArcadePausedLeaves", kLevel11, false, scene::kTitle},
                      EscapeCase{"ChillRunningPauses", scene::kChill, true, -1},
                      EscapeCase{"ChillPausedLeaves", scene::kChill, false, scene::kTitle},
                      EscapeCase{"ChallengePausedLeaves", scene::kChallenge, false, scene::kTitle}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Hud, LeavingForLevelSelectCostsAHeartOnlyOnceTheRoundHasStarted) {
    Enter(kLevel11);
    Begin();
    ASSERT_TRUE(Tap("UIManager.SwitchPaused()"));
    ASSERT_TRUE(Tap("UIManager.OpenLeaveRoundPanelLS()"));
    EXPECT_EQ(e().activeScene(), scene::kArcadeChoice) << "before the first touch: at once";
    EXPECT_EQ(timers().lives, 3);

    // Load changes the scene within the same session, so the 3 hearts just checked carry over and
    // the one lost below leaves 2.
    Load(kLevel11);
    Begin();
    // This flag decides between leaving at once and asking first; the paddle is not really touched
    // here.
    timers().isStarted = true;  // the first touch of the paddle
    ASSERT_TRUE(Tap("UIManager.SwitchPaused()"));
    ASSERT_TRUE(Tap("UIManager.OpenLeaveRoundPanelLS()"));
    EXPECT_EQ(e().activeScene(), kLevel11);
    EXPECT_TRUE(Shown(ui().leaveRoundConfirmPanel));
    EXPECT_EQ(Text(ui().ConfirmLeaveRoundButtonText), "Level Select");
    ASSERT_TRUE(Tap("UIManager.ConfirmGotoMenu()"));
    EXPECT_EQ(e().activeScene(), scene::kArcadeChoice);
    EXPECT_EQ(timers().lives, 2);
    EXPECT_EQ(data().lastScene, kLevel11);
    // Cleared on the way out, so that the next round starts as not yet touched.
    EXPECT_FALSE(timers().isStarted);
}

/// Opens the inventory from the start panel of a level whose items are unlocked.
class HudItems : public HudFixture {
protected:
    // Marks both instruction panels as seen, stocks the wallet and inventory, then opens the items
    // panel by its button. It has to return void because ASSERT_TRUE returns from the function it
    // stands in.
    void EnterUnlocked(int coins, int bigPaddles, int blockRings) {
        Enter(kLevel11, [=](DataManager& d, TimerDataManager&) {
            d.instPanelsActive[3] = false;
            d.instPanelsActive[16] = false;
            d.ArcCompletionRank[0][19] = 1;
            d.coins = coins;
            d.bigPaddles = bigPaddles;
            d.blockRings = blockRings;
        });
        ASSERT_TRUE(Tap("ArcadeSpecificMenuItems.SwitchItemsPanel()"));
    }
};

TEST_F(HudItems, ChoosingAnItemWithNoneLeftOffersItAndBuyingLeavesNothingChosen) {
    EnterUnlocked(50, 0, 0);
    ASSERT_TRUE(Tap("UIManager.GetPowerUp(2)"));
    EXPECT_TRUE(Shown(ui().PurchaseItemPanel));
    EXPECT_EQ(Text(ui().ItemText), "Buy Wide Paddles Power-Up?");
    EXPECT_EQ(Text(ui().itemBoughtText), "Wide Paddle");
    EXPECT_TRUE(Shown(ui().BigPaddleIcon));
    EXPECT_FALSE(Shown(ui().SlowBallIcon));
    // Power-up 2 is item 1 in the purchase numbering, the same number GetItems takes.
    EXPECT_EQ(ui().itemIndex, 1);
    EXPECT_EQ(ui().storedPowerUp, 0);
    EXPECT_TRUE(Shown(ui().noneChosen));

    ASSERT_TRUE(Tap("UIManager.PurchaseItemsCompletion()"));
    EXPECT_EQ(data().bigPaddles, 1);
    EXPECT_EQ(data().coins, 25);
    // Buying only adds to the stock; the item has to be chosen again before it can be launched.
    EXPECT_EQ(ui().storedPowerUp, 0);
    EXPECT_FALSE(Shown(ui().PurchaseItemPanel));
    EXPECT_EQ(Text(ui().bigPaddleInvText), "x1");
}

TEST_F(HudItems, ChosenItemLaunchesOnceAndNoItemLaunchesNothing) {
    EnterUnlocked(50, 0, 2);
    ASSERT_TRUE(Tap("UIManager.GetPowerUp(6)"));
    EXPECT_EQ(ui().storedPowerUp, 6);
    EXPECT_TRUE(Shown(ui().blockChosen));
    EXPECT_TRUE(Shown(ui().boughtBlockerRingIcon));
    EXPECT_FALSE(Shown(ui().noneChosen));
    ASSERT_TRUE(Tap("ArcadeSpecificMenuItems.SwitchItemsPanel()"));
    Begin();
    ASSERT_TRUE(Tap("UIManager.ButtonPowerUpEngage()"));
    // The launch takes one of the 2; choosing alone costs nothing, as the second half shows.
    EXPECT_EQ(data().blockRings, 1);
    EXPECT_EQ(ui().storedPowerUp, 0);
    Step();
    EXPECT_TRUE(Shown(ui().noneChosenIcon)) << "the HUD falls back to the no-item marker";

    // Choosing 6 and then 0 clears the choice, so the launch that follows has nothing to take and
    // the stock stays at 1.
    ui().GetPowerUp(6);
    ui().GetPowerUp(0);
    EXPECT_EQ(ui().storedPowerUp, 0);
    ASSERT_TRUE(Tap("UIManager.ButtonPowerUpEngage()"));
    EXPECT_EQ(data().blockRings, 1);
}

TEST_F(HudItems, TheTutorialLaunchKeepsTheBarrierRing) {
    EnterUnlocked(50, 0, 0);
    // Stores power-up 6 though none is in stock, which an ordinary choice turns into a purchase
    // offer.
    ui().GetBlockerItemTutorial();
    ui().tutorialActive = true;
    EXPECT_EQ(ui().storedPowerUp, 6);
    ui().ButtonPowerUpEngage();
    // A launch that charged for the ring would leave -1 here.
    EXPECT_EQ(data().blockRings, 0);
}

TEST_F(HudItems, ShortOfBatteriesTheItemListReportsTheShortfall) {
    // One battery short of the price of 25, which is the shortfall the window reports.
    EnterUnlocked(24, 0, 0);
    ASSERT_TRUE(Tap("UIManager.GetItems(1)"));
    EXPECT_TRUE(Shown(ui().NotEnoughBatteriesPanel));
    EXPECT_TRUE(ui().itemWindowCheck);
    EXPECT_EQ(windows().purchasePrice, 25);
    EXPECT_EQ(Text(windows().BatteriesRequiredText), "1");

    // Completes the purchase directly, past the offer, to show that the price is checked there
    // too: nothing is bought or spent.
    ui().itemIndex = 1;
    ui().PurchaseItemsCompletion();
    EXPECT_EQ(data().bigPaddles, 0);
    EXPECT_EQ(data().coins, 24);
    EXPECT_EQ(menus().batCost, 25);

    // A free-batteries payout makes it affordable: closing the window reopens the offer.
    ASSERT_TRUE(Tap("OpenRandomWindows.OpenAdWindow()"));
    ASSERT_TRUE(Tap("OpenRandomWindows.GetFreeBatteries()"));
    ui().CloseNEBPanel();
    EXPECT_TRUE(Shown(ui().PurchaseItemPanel));
    // The item list words its offer differently from the inventory, which says "Buy Wide Paddles
    // Power-Up?" for the same item.
    EXPECT_EQ(Text(ui().ItemText), "Buy Bigger Paddle?");
    // The flag raised by the failed offer is down again once the offer has been reopened.
    EXPECT_FALSE(ui().itemWindowCheck);
}

TEST_F(HudItems, CountLabelsPutASpaceAfterXExceptForTheWidePaddle) {
    Enter(kLevel11, [](DataManager& d, TimerDataManager&) {
        d.bigPaddles = 3;
        d.slowBalls = 4;
        d.blockRings = 0;
        d.extraBalls = 12;
        d.magnets = 1;
        d.paddleShots = 7;
    });
    const std::pair<Ref<Label> UIManager::*, const char*> cases[] = {
        {&UIManager::bigPaddleInvText, "x3"},  {&UIManager::slowBallsInvText, "x 4"},
        {&UIManager::blockRingInvText, "x 0"}, {&UIManager::extraBallsInvText, "x 12"},
        {&UIManager::magnetInvText, "x 1"},    {&UIManager::paddleShootInvText, "x 7"}};
    for (auto& [field, text] : cases) EXPECT_EQ(Text(ui().*field), text);
    EXPECT_EQ(Text(ui().itemButtonCostText), "25");
}

struct HeartCase {
    int lives, coins;
    int expectLives, expectCoins;
    Ref<Object> UIManager::*panel;
};

TEST_F(Hud, BuyingHearts) {
    // A heart costs 25 and 3 is the ceiling. With 2 hearts and 50 batteries the result is 3 and
    // 25; exactly 25 is enough, 24 buys nothing, and with a full set nothing is charged.
    const HeartCase cases[] = {{3, 50, 3, 50, &UIManager::FullHeartsPanel},
                               {2, 50, 3, 25, &UIManager::ConfirmHeartsPanel},
                               {0, 25, 1, 0, &UIManager::ConfirmHeartsPanel},
                               {1, 24, 1, 24, &UIManager::NotEnoughBatteriesPanel}};
    Boot();
    for (const HeartCase& c : cases) {
        // Both stores are set before the load, so the level opens with this case's values, and the
        // reload starts each case with a new display.
        data().coins = c.coins;
        timers().lives = c.lives;
        Load(kLevel11);
        ui().GetLives();
        EXPECT_EQ(timers().lives, c.expectLives) << "lives " << c.lives;
        EXPECT_EQ(data().coins, c.expectCoins) << "lives " << c.lives;
        EXPECT_TRUE(Shown(ui().*c.panel)) << "lives " << c.lives;
    }
}

TEST_F(Hud, NextLevelFollowsTheAreaOrReturnsToTheChoiceAfterLevel20) {
    // Level 20 ends its area: the test expects the choice screen after 1-20, not level 2-1.
    const std::pair<int, int> cases[] = {{scene::LevelScene(1, 7), scene::LevelScene(1, 8)},
                                         {scene::LevelScene(1, 20), scene::kArcadeChoice},
                                         {scene::LevelScene(3, 20), scene::kArcadeChoice}};
    Boot();
    for (auto [from, to] : cases) {
        Load(from);
        ui().LoadNextArcadeLevel();
        Step();
        EXPECT_EQ(e().activeScene(), to) << "from scene " << from;
        EXPECT_EQ(data().lastScene, from);
    }
}

TEST_F(Hud, AnIndicatorIsOpaqueWithTimeToSpareAndBlinksInItsLastTwoSeconds) {
    Enter(kLevel11);
    Image* pu2 = ui().PU2->Get<Image>();
    ASSERT_NE(pu2, nullptr);
    EXPECT_FALSE(Shown(ui().PU2)) << "hidden until its effect runs";
    struct Case {
        float elapsed;
        float alpha;
    };
    // In the last two seconds of 10 the opacity is (cos(t * (t + 1) * pi / 2) + 1) / 2, with t the
    // elapsed time. At 8.1 s that is about 0.05 and at 9.5 s about 0.96; the growing product makes
    // the blinking speed up.
    const Case cases[] = {
        {7.5f, 1},  // 2.5 s left
        {8.1f, (std::cos(8.1f * 9.1f * 3.1415927f / 2) + 1) / 2},
        {9.5f, (std::cos(9.5f * 10.5f * 3.1415927f / 2) + 1) / 2},
    };
    for (const Case& c : cases) {
        gm().PUActive2 = true;
        gm().PUDuration2 = 10;
        gm().PUTimer2 = c.elapsed;
        Step();  // paused: the effect's timer stands still
        EXPECT_TRUE(Shown(ui().PU2));
        EXPECT_NEAR(pu2->color.a, c.alpha, 1e-4f) << "elapsed " << c.elapsed;
    }
    ui().PU2End();
    EXPECT_FALSE(Shown(ui().PU2));
}

TEST_F(Hud, ChillSpeedNamesFollowTheSliderAndThePositionIsStoredAsItStands) {
    Enter(scene::kChill);
    // The name follows the whole part of the position: 1.5 is still Slow, and 2.7 still Medium,
    // not rounded up to 3, Fast.
    const std::pair<float, const char*> cases[] = {
        {0, "Slowest"}, {1.5f, "Slow"}, {2.7f, "Medium"}, {3, "Fast"}, {4, "Fastest"}};
    for (auto [value, name] : cases) {
        ui().zenSlider->SetValue(value);
        EXPECT_EQ(Text(ui().zenSpeedValue), name) << value;
        EXPECT_FLOAT_EQ(ui().sliderValue, value);
        EXPECT_FLOAT_EQ(data().zenSliderPosition, value);
    }
}

TEST_F(Hud, ResettingTheBestScores) {
    // Chill opens with the stored score, so the 42 set here shows in the round at once.
    Enter(scene::kChill, [](DataManager& d, TimerDataManager&) { d.zenScore = 42; });
    EXPECT_FLOAT_EQ(gm().score, 42);
    DismissInstructions();
    // Only asks; the number given to Reset picks the score: 1 clears Chill's, 2 Challenge's.
    ASSERT_TRUE(Tap("UIManager.ConfirmReset()"));
    EXPECT_TRUE(Shown(ui().confirmPanel));
    ASSERT_TRUE(Tap("UIManager.Reset(1)"));
    EXPECT_FLOAT_EQ(data().zenScore, 0);
    Step();
    EXPECT_FLOAT_EQ(gm().score, 0) << "the reloaded Chill round starts from the cleared score";

    data().cmScore = 17;
    Load(scene::kChallenge);
    DismissInstructions();
    ASSERT_TRUE(Tap("UIManager.ConfirmReset()"));
    ASSERT_TRUE(Tap("UIManager.Reset(2)"));
    EXPECT_FLOAT_EQ(data().cmScore, 0);
    // Read without a step, so the label has to be rewritten as part of the reset.
    EXPECT_EQ(Text(gm().highScoreText), "Previous High Score: 0");
    EXPECT_FALSE(Shown(ui().confirmPanel));
    EXPECT_FALSE(ui().confirmState);
}

TEST_F(Hud, LosingFocusPausesARunningRoundOnly) {
    Enter(kLevel11);
    Begin();
    Focus(false);
    EXPECT_TRUE(ui().isPaused);
    EXPECT_FLOAT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(Shown(ui().pausePanel));
    EXPECT_EQ(Text(ui().continueButtonText), "Continue");
    Focus(true);
    EXPECT_TRUE(ui().isPaused) << "coming back leaves it paused for the player";

    // Resumes the round, so that the result flag below is the only thing that can keep it from
    // pausing.
    ASSERT_TRUE(Tap("UIManager.SwitchPaused()"));
    gm().scoreTallied = true;  // the result panel is up
    Focus(false);
    EXPECT_FALSE(ui().isPaused);
}

}  // namespace
}  // namespace gb::test
