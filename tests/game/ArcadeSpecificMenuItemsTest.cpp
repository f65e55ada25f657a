// The arcade menus through real level scenes: the game-over continue and its five-per-visit
// limit, the start speed kept in "ballSpeed", the item tutorial and the item-won window.

#include <limits>

#include "HudFixture.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Slider.h"

namespace gb::test {
namespace {

using ArcadeMenus = HudFixture;

// The scene number of level 1-1, which is 7.
constexpr int kLevel11 = scene::LevelScene(1, 1);
constexpr const char* kContinue = "ArcadeSpecificMenuItems.GetPaddles()";

// A continue costs 10 batteries, so 10 is just enough and 9 is one short. Both cases share one
// boot, which is why the coins are set again before each load.
TEST_F(ArcadeMenus, ContinueWithTenBatteriesAndRefusedWithNine) {
    struct Case {
        int coins;
        bool bought;
    };
    const Case cases[] = {{10, true}, {9, false}};
    Boot();
    for (const Case& c : cases) {
        data().coins = c.coins;
        data().instPanelsActive[3] = false;
        Load(kLevel11);
        Begin();
        GameOver();
        ASSERT_TRUE(Shown(gm().gameOver));
        // The button takes the press in both cases; being refused shows only in what happens
        // afterwards.
        ASSERT_TRUE(Tap(kContinue)) << c.coins;
        if (c.bought) {
            // The price leaves 10 - 10 = 0 batteries, and the round goes on with a single paddle.
            // The purchase also counts towards the limit of five.
            EXPECT_EQ(data().coins, 0);
            EXPECT_EQ(gm().paddlesLeft, 1);
            EXPECT_FALSE(Shown(gm().gameOver));
            EXPECT_TRUE(Shown(gm().UIPaddle3));
            EXPECT_EQ(Text(gm().BatteriesText), "0");
            EXPECT_EQ(menus().retryCount, 1);
        } else {
            // A refusal must change nothing but the notice: batteries, paddles and the retry count
            // stay as they were.
            EXPECT_EQ(data().coins, 9);
            EXPECT_EQ(gm().paddlesLeft, 0);
            EXPECT_TRUE(Shown(menus().NEBPanel));
            EXPECT_EQ(menus().batCost, 10);
            EXPECT_TRUE(Shown(gm().gameOver)) << "the offer stays";
            EXPECT_EQ(menus().retryCount, 0);
        }
    }
}

TEST_F(ArcadeMenus, TheSixthGameOverOffersNoContinueUntilTheLevelIsRetried) {
    // With 100 batteries, five continues cost 50 and leave 50. The sixth could therefore be paid
    // for, so only the limit can be what withholds it.
    Enter(kLevel11, [](DataManager& d, TimerDataManager&) {
        d.coins = 100;
        d.instPanelsActive[3] = false;
    });
    Begin();
    for (int i = 0; i < 5; ++i) {
        GameOver();
        ASSERT_TRUE(Tap(kContinue)) << "continue " << i + 1;
    }
    EXPECT_EQ(data().coins, 50);
    GameOver();
    EXPECT_FALSE(CanTap(kContinue));
    EXPECT_TRUE(Shown(menus().noRetryText));
    EXPECT_FALSE(Shown(menus().retryVideoButton));

    // Retrying sets the count back to 0. The Step() lets the level start afresh before the next
    // round begins.
    ASSERT_TRUE(Tap("ArcadeSpecificMenuItems.Retry()"));
    Step();
    EXPECT_EQ(menus().retryCount, 0);
    Begin();
    GameOver();
    EXPECT_TRUE(CanTap(kContinue));
}

// Each continue spends 10 batteries, so they are refilled for every pass. GetPaddles is called
// directly, without going through the button.
TEST_F(ArcadeMenus, ContinuingWithFullHeartsRestartsTheLifeTimer) {
    Boot();
    for (int lives : {3, 2}) {
        data().coins = 10;
        timers().lives = lives;
        Load(kLevel11);
        // Just before now, so the life countdown does not refill a heart meanwhile.
        const DateTime old =
            DateTime::FromTicks(TimerDataManager::Now().ticks() - 1, DateTimeKind::Local);
        timers().lastLifeReward = old;
        GameOver();
        // CheckGameOver itself restarts the timer with full hearts; set it back to see ours.
        timers().lastLifeReward = old;
        menus().GetPaddles();
        EXPECT_EQ(timers().lives, lives);
        // One line covers both cases: with three lives the stored time must have changed, and with
        // two it must still be the old value, so a running countdown is not disturbed.
        EXPECT_EQ(timers().lastLifeReward.ticks() != old.ticks(), lives == 3) << lives;
    }
}

TEST_F(ArcadeMenus, TheStartSpeedIsKeptBetweenVisits) {
    Enter(kLevel11);
    EXPECT_FLOAT_EQ(menus().startSpeedSliderValue, 3) << "a fresh install";
    EXPECT_FLOAT_EQ(menus().startSpeedSlider->value(), 3);
    // Moving the slider writes the setting at once, without waiting for the level to end. Loading
    // the level again then has to read it back.
    menus().startSpeedSlider->SetValue(5);
    EXPECT_EQ(SettingsStore::Game().GetInt("ballSpeed"), 5);
    Load(kLevel11);
    EXPECT_FLOAT_EQ(menus().startSpeedSliderValue, 5);
    EXPECT_FLOAT_EQ(menus().startSpeedSlider->value(), 5);
}

// A damaged settings.json must not reach the ball: -100 made the launched ball reverse every
// frame. Stored speeds are clamped to the slider's 1..5 when read.
TEST_F(ArcadeMenus, AStoredStartSpeedOutsideTheSliderIsClamped) {
    // Covers values below the range, its lower neighbour 0, one inside it, one above it, and the
    // largest int.
    const struct {
        int stored;
        float used;
    } cases[] = {{-100, 1}, {0, 1}, {2, 2}, {9, 5}, {std::numeric_limits<int>::max(), 5}};
    for (const auto& c : cases) {
        // The setting is stored before the scene loads, because the menu reads it on starting up.
        // Both the value in use and the slider must show the clamped speed.
        Enter(kLevel11, [&](DataManager&, TimerDataManager&) {
            SettingsStore::Game().SetInt("ballSpeed", c.stored);
        });
        EXPECT_FLOAT_EQ(menus().startSpeedSliderValue, c.used) << c.stored;
        EXPECT_FLOAT_EQ(menus().startSpeedSlider->value(), c.used) << c.stored;
    }
}

// The tutorial is due when level 1-20 has a star and instPanelsActive[16] is still true, except
// where the level itself stands in the way. The due field is the expected outcome.
struct TutorialCase {
    const char* name;
    int scene;
    bool finaleStar;
    bool flag16;
    bool due;
};

class ItemTutorial : public HudFixture, public ::testing::WithParamInterface<TutorialCase> {};

// Both windows, the item button flag and the shared tutActive flag have to agree, so a tutorial
// that is only half started fails.
TEST_P(ItemTutorial, ShowsOnlyWhenDue) {
    const TutorialCase& c = GetParam();
    Enter(c.scene, [&](DataManager& d, TimerDataManager&) {
        d.ArcCompletionRank[0][19] = c.finaleStar ? 1 : 0;
        d.instPanelsActive[16] = c.flag16;
    });
    EXPECT_EQ(Shown(menus().tutorialWindow1), c.due);
    EXPECT_EQ(Shown(menus().tutorialWindow3), c.due);
    EXPECT_EQ(menus().tutItemButtonActive, c.due);
    EXPECT_EQ(data().tutActive, c.due);
}

// The first row meets every condition, and each other row changes just one of them: the star, the
// flag, or the level.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemTutorial,
    ::testing::Values(
        TutorialCase{"DueAfterTheFinale", scene::LevelScene(2, 2), true, true, true},
        TutorialCase{"NotBeforeTheFinaleStar", scene::LevelScene(2, 2), false, true, false},
        TutorialCase{"NotOnceSeen", scene::LevelScene(2, 2), true, false, false},
        TutorialCase{"WaitsForTheLevelsOwnPanel", scene::LevelScene(5, 1), true, true, false}),
    [](const auto& param) { return std::string(param.param.name); });

// The flag at index 16 is not set here, so the test relies on its being true in new data.
TEST_F(ArcadeMenus, TheTutorialChoosesTheBarrierAndIsSeenOnceClosed) {
    Enter(scene::LevelScene(2, 2),
          [](DataManager& d, TimerDataManager&) { d.ArcCompletionRank[0][19] = 1; });
    ASSERT_TRUE(Tap("ArcadeSpecificMenuItems.OpenTutorialInventory()"));
    ASSERT_TRUE(Tap("ArcadeSpecificMenuItems.BlockerSelectedTutorial()"));
    EXPECT_EQ(ui().storedPowerUp, 6);
    EXPECT_TRUE(Shown(menus().tutorialBlockerIcon));
    ASSERT_TRUE(Tap("ArcadeSpecificMenuItems.TutorialInventoryClose()"));
    // Closing the inventory hides the first window but does not end the tutorial. It lasts until
    // Tutorial3Close, which clears the flag that would show it again.
    EXPECT_TRUE(ui().tutorialActive);
    EXPECT_FALSE(Shown(menus().tutorialWindow1));

    // The pause is switched before time runs, and half a second later the button's scale is near
    // 1.1 by 1.2. The tolerances allow for where in the pulse the last frame falls.
    ASSERT_TRUE(Tap("UIManager.SwitchPaused()"));
    Seconds(0.5f);
    Vec2 scale = menus().tutorialItemButton->localScale;
    EXPECT_NEAR(scale.x, 1.1f, 0.01f) << "the item button pulses";
    EXPECT_NEAR(scale.y, 1.2f, 0.02f);

    ASSERT_TRUE(Tap("ArcadeSpecificMenuItems.Tutorial3Close()"));
    EXPECT_FALSE(menus().tutItemButtonActive);
    EXPECT_FALSE(data().instPanelsActive[16]);
    EXPECT_FALSE(data().tutActive);
    // A different level that would otherwise be due shows that the closing is remembered across
    // scenes.
    Load(scene::LevelScene(2, 3));
    EXPECT_FALSE(Shown(menus().tutorialWindow1));
}

TEST_F(ArcadeMenus, TheItemWonWindowShowsOnePrize) {
    Enter(kLevel11);
    // The window is opened seven times without being closed, so each opening also has to hide the
    // icon of the prize before.
    for (int prize = 1; prize <= 7; ++prize) {
        menus().OpenItemWon(prize);
        // The order matters: entry i stands for prize i + 1, so prize 1 is slowPrize and prize 7
        // is allPrize.
        const Ref<Object>* icons[] = {
            &menus().slowPrize,   &menus().widePrize,  &menus().blockPrize, &menus().multiPrize,
            &menus().magnetPrize, &menus().shootPrize, &menus().allPrize};
        EXPECT_TRUE(Shown(menus().itemWonPanel));
        for (int i = 0; i < 7; ++i) EXPECT_EQ(Shown(*icons[i]), i + 1 == prize) << prize;
    }
}

}  // namespace
}  // namespace gb::test
