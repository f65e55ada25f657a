// The resource windows: the shortfall and free batteries, the items switch, and re-arming the
// instruction panels.

#include "HudFixture.h"
#include "ui/ResetInstPanels.h"

namespace gb::test {
namespace {

using ResourceWindows = HudFixture;

TEST_F(ResourceWindows, AShortfallTurnsToEnoughAfterFreeBatteries) {
    Enter(scene::LevelScene(1, 2), [](DataManager& d, TimerDataManager&) { d.coins = 7; });
    windows().GetLives();
    EXPECT_TRUE(Shown(windows().NotEnoughBatteriesPanel));
    EXPECT_TRUE(Shown(windows().NotEnoughBatteriesText));
    EXPECT_FALSE(Shown(windows().SufficientBatteriesText));
    EXPECT_EQ(Text(windows().BatteriesRequiredText), "3");
    EXPECT_EQ(Text(windows().BackButtonText), "Back");
    EXPECT_EQ(menus().batCost, 10);
    EXPECT_EQ(data().coins, 7);

    ASSERT_TRUE(Tap("OpenRandomWindows.OpenAdWindow()"));
    ASSERT_TRUE(Tap("OpenRandomWindows.GetFreeBatteries()"));
    EXPECT_EQ(data().coins, 17);
    // The window itself closes; its message is set for the next time it opens.
    EXPECT_FALSE(Shown(windows().NotEnoughBatteriesPanel));
    EXPECT_FALSE(windows().NotEnoughBatteriesText->activeSelf());
    EXPECT_TRUE(windows().SufficientBatteriesText->activeSelf());
    EXPECT_EQ(Text(windows().BatteriesAvailableText), "17");
    EXPECT_EQ(Text(windows().BackButtonText), "Continue");
    EXPECT_FALSE(Shown(windows().watchAdWindow));
}

TEST_F(ResourceWindows, TheAdvertLockKeepsTheFreeBatteriesButtonFromBeingPressed) {
    Enter(scene::LevelScene(1, 2), [](DataManager& d, TimerDataManager&) { d.coins = 7; });
    windows().GetLives();
    ui().VideoLockPanel->SetActive(true);
    ASSERT_TRUE(Tap("OpenRandomWindows.OpenAdWindow()"));  // lands on the lock
    EXPECT_FALSE(Shown(windows().watchAdWindow));
    ui().VideoLockPanel->SetActive(false);
    ASSERT_TRUE(Tap("OpenRandomWindows.OpenAdWindow()"));
    EXPECT_TRUE(Shown(windows().watchAdWindow));
}

TEST_F(ResourceWindows, TheContinueBuysAPaddle) {
    Enter(scene::LevelScene(1, 2), [](DataManager& d, TimerDataManager& t) {
        d.coins = 12;
        t.lives = 2;
    });
    GameOver();
    windows().GetLives();
    EXPECT_EQ(data().coins, 2);
    EXPECT_EQ(gm().paddlesLeft, 1);
    EXPECT_EQ(timers().lives, 2);
    EXPECT_FALSE(Shown(windows().GOPanel));
}

TEST_F(ResourceWindows, TheItemsSwitchOpensAndCloses) {
    Enter(scene::LevelScene(1, 2));
    windows().SwitchItemsPanel();
    EXPECT_TRUE(Shown(windows().getItemsPanel));
    EXPECT_TRUE(windows().itemPanelSwitch);
    windows().SwitchItemsPanel();
    EXPECT_FALSE(Shown(windows().getItemsPanel));
    EXPECT_FALSE(windows().itemPanelSwitch);
}

TEST_F(ResourceWindows, ResetInstRearmsPanelsOneToNineteenAndTheNextRoundShowsItsPanel) {
    Enter(scene::LevelScene(1, 1), [](DataManager& d, TimerDataManager&) {
        d.instPanelsActive.fill(false);
        d.instPanelsActive[0] = true;
    });
    EXPECT_FALSE(Shown(ui().instPanel));
    Object* button = e().Create("resetInstructionsButton");
    button->Add<ResetInstPanels>()->ResetInst();
    EXPECT_FALSE(data().instPanelsActive[0]);
    for (int i = 1; i < 20; ++i) EXPECT_TRUE(data().instPanelsActive[i]) << i;
    Load(scene::LevelScene(1, 1));
    EXPECT_TRUE(Shown(ui().instPanel));
    Load(scene::LevelScene(1, 3));  // a level with no panel of its own (entry 0)
    EXPECT_FALSE(Shown(ui().instPanel));
}

}  // namespace
}  // namespace gb::test
