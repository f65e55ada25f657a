// The resource windows: the shortfall and free batteries, the items switch, and re-arming the
// instruction panels.

#include "HudFixture.h"
#include "ui/ResetInstPanels.h"

namespace gb::test {
namespace {

using ResourceWindows = HudFixture;

// Follows one visit: 7 batteries against a price of 10 leaves 3 to find, then the free 10 bring
// the count to 17 and the same window changes its message and its button from Back to Continue.
TEST_F(ResourceWindows, AShortfallTurnsToEnoughAfterFreeBatteries) {
    Enter(scene::LevelScene(1, 2), [](DataManager& d, TimerDataManager&) { d.coins = 7; });
    windows().GetLives();
    EXPECT_TRUE(Shown(windows().NotEnoughBatteriesPanel));
    EXPECT_TRUE(Shown(windows().NotEnoughBatteriesText));
    EXPECT_FALSE(Shown(windows().SufficientBatteriesText));
    EXPECT_EQ(Text(windows().BatteriesRequiredText), "3");
    EXPECT_EQ(Text(windows().BackButtonText), "Back");
    EXPECT_EQ(menus().batCost, 10);
    // A refused purchase takes nothing, not even the 7 that are there.
    EXPECT_EQ(data().coins, 7);

    ASSERT_TRUE(Tap("OpenRandomWindows.OpenAdWindow()"));
    ASSERT_TRUE(Tap("OpenRandomWindows.GetFreeBatteries()"));
    EXPECT_EQ(data().coins, 17);
    // The window itself closes; its message is set for the next time it opens.
    EXPECT_FALSE(Shown(windows().NotEnoughBatteriesPanel));
    // The panel round these texts is closed by now, so Shown would be false for both. activeSelf
    // reads each text's own switch, which tells what the window will say when it opens again.
    EXPECT_FALSE(windows().NotEnoughBatteriesText->activeSelf());
    EXPECT_TRUE(windows().SufficientBatteriesText->activeSelf());
    EXPECT_EQ(Text(windows().BatteriesAvailableText), "17");
    EXPECT_EQ(Text(windows().BackButtonText), "Continue");
    EXPECT_FALSE(Shown(windows().watchAdWindow));
}

// The same tap is made twice, with the lock up and then down, so the lock alone accounts for the
// difference. The first Tap still returns true, because a tap was sent even though the lock took
// it; only the advert window's state shows whether the button was reached.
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
    // With 12 batteries the price of 10 is covered, so the call that reports a shortfall in the
    // tests above buys here: 2 batteries stay, one paddle is added and the game-over panel closes.
    // The 2 lives are untouched, since the continue is paid in batteries.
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

// One method both opens and closes, so itemPanelSwitch has to stay in step with the panel. If the
// two parted, the next press would go the wrong way.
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
        // The record starts as the exact opposite of what the reset must leave: entry 0 on and 1
        // to 19 off. Each entry therefore has to change for the checks to pass.
        d.instPanelsActive.fill(false);
        d.instPanelsActive[0] = true;
    });
    EXPECT_FALSE(Shown(ui().instPanel));
    Object* button = e().Create("resetInstructionsButton");
    button->Add<ResetInstPanels>()->ResetInst();
    EXPECT_FALSE(data().instPanelsActive[0]);
    for (int i = 1; i < 20; ++i) EXPECT_TRUE(data().instPanelsActive[i]) << i;
    // The level is loaded again because the re-armed record shows when a round starts; the panel
    // was hidden in the round where the button was pressed.
    Load(scene::LevelScene(1, 1));
    EXPECT_TRUE(Shown(ui().instPanel));
    Load(scene::LevelScene(1, 3));  // a level with no panel of its own (entry 0)
    EXPECT_FALSE(Shown(ui().instPanel));
}

/// A round's controllers, for the purchases in the tables below.
class Purchases : public HudFixture {
public:
    // An Act is a plain function pointer, so the lambdas in the tables can capture nothing and
    // reach the round only through their Purchases argument. These public forwarders give them
    // what they need from the fixture.
    UIManager& Ui() { return ui(); }
    OpenRandomWindows& Windows() { return windows(); }
    ArcadeSpecificMenuItems& Menus() { return menus(); }
    void EndRound() { GameOver(); }
};
using Act = void (*)(Purchases&);

/// One way a round spends or gains batteries, and the batteries it leaves.
struct CountCase {
    // Also the test's name in the table, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int scene;
    Act act;
    int coinsAfter;
};

class BatteryCount : public Purchases, public ::testing::WithParamInterface<CountCase> {};

// Every row starts from 30 batteries, so coinsAfter gives the price: 5 left means 25 spent, 20
// left means 10 spent, and 40 means the free 10 were added.
TEST_P(BatteryCount, TheTopBarShowsTheNewCountAtOnce) {
    const CountCase& c = GetParam();
    Enter(c.scene, [](DataManager& d, TimerDataManager& t) {
        d.coins = 30;
        t.lives = 2;
    });
    c.act(*this);
    ASSERT_EQ(data().coins, c.coinsAfter);
    // No frame runs in between: the count is written by the purchase itself.
    Label* count = e().FindEvenHidden("BatteriesText")->Get<Label>();
    EXPECT_EQ(count->text(), FormatInt(c.coinsAfter));
    // The lookup finds hidden objects too, so a right number alone would not prove that the player
    // can see it.
    EXPECT_TRUE(count->object()->IsShown());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatteryCount,
    ::testing::Values(
        CountCase{"Heart", scene::LevelScene(1, 2), [](Purchases& f) { f.Ui().GetLives(); },
                  5},
        CountCase{"Item", scene::LevelScene(1, 2),
                  [](Purchases& f) {
                      // Choosing the item and completing the purchase are two calls, and the 25 is
                      // checked after both.
                      f.Ui().GetItems(3);
                      f.Ui().PurchaseItemsCompletion();
                  },
                  5},
        CountCase{"FreeBatteries", scene::LevelScene(1, 2),
                  [](Purchases& f) { f.Windows().GetFreeBatteries(); }, 40},
        CountCase{"FreeBatteriesInChill", scene::kChill,
                  [](Purchases& f) { f.Windows().GetFreeBatteries(); }, 40},
        CountCase{"Continue", scene::LevelScene(1, 2),
                  [](Purchases& f) {
                      f.EndRound();
                      f.Menus().GetPaddles();
                  },
                  20},
        CountCase{"ContinueFromTheWindows", scene::LevelScene(1, 2),
                  [](Purchases& f) {
                      // This GetLives shares its name with the one in the Heart row but is another
                      // purchase: it continues an ended round for 10, while UIManager's costs 25.
                      f.EndRound();
                      f.Windows().GetLives();
                  },
                  20}),
    [](const auto& param) { return std::string(param.param.name); });

/// A purchase that the batteries do not cover, from each place that reports it.
struct ShortCase {
    // Here coins is what the player holds and price the full cost; the window must show the
    // difference, such as 25 - 20 = 5 for Heart. Two rows hold 24 against 25, one short, to pin
    // the edge of the comparison.
    const char* name;
    int coins;
    Act act;
    int price;
};

class Shortfall : public Purchases, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(Shortfall, TheWindowShowsTheBatteriesStillNeeded) {
    const ShortCase& c = GetParam();
    Enter(scene::LevelScene(1, 2), [&](DataManager& d, TimerDataManager& t) {
        d.coins = c.coins;
        t.lives = 1;
    });
    // A payout earlier in the round left the window saying "enough"; a new shortfall says
    // "short" again.
    windows().purchasePrice = 0;
    windows().GetFreeBatteries();
    // The free batteries added 10, so the count is put back. Otherwise 24 would have become 34,
    // the price would be covered and no shortfall would follow.
    data().coins = c.coins;
    c.act(*this);
    EXPECT_TRUE(Shown(windows().NotEnoughBatteriesPanel));
    EXPECT_TRUE(Shown(windows().NotEnoughBatteriesText));
    EXPECT_FALSE(Shown(windows().SufficientBatteriesText));
    EXPECT_EQ(Text(windows().BatteriesRequiredText), FormatInt(c.price - c.coins));
    EXPECT_EQ(Text(windows().BackButtonText), "Back");
    // The price was set to 0 above, so this value can only have come from the purchase just tried.
    EXPECT_EQ(windows().purchasePrice, c.price);
    EXPECT_EQ(data().coins, c.coins) << "nothing is charged";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Shortfall,
    ::testing::Values(
        ShortCase{"GameOverContinue", 7,
                  [](Purchases& f) {
                      f.EndRound();
                      f.Menus().GetPaddles();
                  },
                  10},
        ShortCase{"PurchasePanelBuy", 24,
                  [](Purchases& f) {
                      // The power-up is chosen first and the purchase completed after; the
                      // shortfall is checked once both calls are done.
                      f.Ui().GetPowerUp(2);
                      f.Ui().PurchaseItemsCompletion();
                  },
                  25},
        ShortCase{"ItemList", 24, [](Purchases& f) { f.Ui().GetItems(1); }, 25},
        ShortCase{"Heart", 20, [](Purchases& f) { f.Ui().GetLives(); }, 25}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gb::test
