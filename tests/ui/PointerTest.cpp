// Presses go to the top-most shown element; blocking panels keep them from the world.

#include "UiTestSupport.h"
#include "platform/core/TouchArea.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace gb::test {
namespace {

// World units are window pixels, so a touch area can sit under any interface element.
class PixelMapper : public ScreenMapper {
public:
    Vec2 ScreenToWorld(Vec2 p) const override { return p; }
    Vec2 WorldToScreen(Vec2 w) const override { return w; }
};

// Sits beside a TouchArea and counts the presses that reach the world, so a test can tell whether
// the interface kept one to itself.
class PressCounter : public Behaviour {
public:
    int downs = 0;
    void OnPointerDown() override { ++downs; }
};

// Puts a world touch area beneath the canvas. Each tap then has a visible outcome: a button's
// counter rises, the world's count rises, or a covering element swallows it.
class PointerTest : public UiTest {
protected:
    PixelMapper mapper;
    PressCounter* world = nullptr;
    // The window's centre, where widgets without a position of their own lie.
    const Vec2 centre{540, 960};

    void SetUp() override {
        UiTest::SetUp();
        engine.SetScreenMapper(&mapper);
        Object* area = engine.Create("worldArea");
        area->localPosition = {540, 960, 0};
        // Larger than the 1080 x 1920 window, so a press anywhere in it would hit the world if
        // nothing covered it.
        area->Add<TouchArea>()->size = {2000, 3000};
        world = area->Add<PressCounter>();
        engine.Awaken();
    }
    // The button keeps the pointer to the counter, so the counter must live as long as the button
    // can be tapped.
    Button* MakeButton(const std::string& name, int* clicks, Object* parent = nullptr) {
        auto* b = Make<Button>(name, parent);
        b->sizeDelta = {300, 150};
        b->onClick = [clicks] { ++*clicks; };
        return b;
    }
};

// Both buttons cover the centre; the one created later is on top and takes the tap alone.
TEST_F(PointerTest, TapClicksTheTopMostOfOverlappingButtons) {
    int under = 0, over = 0;
    MakeButton("under", &under);
    MakeButton("over", &over);
    Tap(centre);
    EXPECT_EQ(under, 0);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(world->downs, 0);
}

TEST_F(PointerTest, PressOnAButtonsLabelClicksTheButton) {
    int clicks = 0;
    Button* b = MakeButton("button", &clicks);
    auto* text = Make<Label>("text", b->object());
    text->Stretch();
    // Makes the label itself the element hit, so the click has to find its way up to the button
    // that holds it.
    text->raycastTarget = true;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

struct CoverCase {
    const char* what;
    bool blocks;
    bool shown;
    int worldPresses;
};

class BlockingPanelTest : public PointerTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(BlockingPanelTest, DecidesWhetherTheWorldSeesThePress) {
    const CoverCase& c = GetParam();
    auto* cover = Make<Panel>("cover");
    cover->Stretch();
    cover->blocksInput = c.blocks;
    cover->object()->SetActive(c.shown);
    Tap(centre);
    EXPECT_EQ(world->downs, c.worldPresses) << c.what;
}

// Only a panel that is both shown and blocking keeps the press: the last case blocks but is
// hidden, so the world still gets it.
INSTANTIATE_TEST_SUITE_P(Covers, BlockingPanelTest,
                         ::testing::Values(CoverCase{"shown blocking panel", true, true, 0},
                                           CoverCase{"see-through panel", false, true, 1},
                                           CoverCase{"hidden panel", true, false, 1}));

TEST_F(PointerTest, PanelOverAButtonSwallowsItsTap) {
    int clicks = 0;
    MakeButton("button", &clicks);
    // blocksInput is left at its default, which this test relies on to be blocking.
    Make<Panel>("window")->Stretch();
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(world->downs, 0);
}

TEST_F(PointerTest, HiddenButtonsCannotBeTapped) {
    int clicks = 0;
    auto* holder = Make<Panel>("holder");
    // A blocking holder would swallow the first tap, and the world's count could not reach 2.
    holder->blocksInput = false;
    holder->Stretch();
    Button* b = MakeButton("button", &clicks, holder->object());
    // The button is hidden in two ways in turn: first by its own flag, then by its parent's while
    // its own is on again.
    b->object()->SetActive(false);
    Tap(centre);
    b->object()->SetActive(true);
    holder->object()->SetActive(false);
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(world->downs, 2);  // nothing shown covered the world
}

TEST_F(PointerTest, DisabledButtonIgnoresTapsButStillCoversTheWorld) {
    int clicks = 0;
    Button* b = MakeButton("button", &clicks);
    b->interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(world->downs, 0);
    b->interactable = true;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ClickNeedsTheReleaseOverTheButton) {
    int clicks = 0;
    MakeButton("button", &clicks);
    Press(centre);
    // The button spans y 885 to 1035, so 200 is well outside. Releasing there cancels the click,
    // but in the second round coming back before the release still clicks.
    Move({540, 200});
    Release({540, 200});
    Step();
    EXPECT_EQ(clicks, 0);
    Press(centre);
    Move({540, 200});
    Move(centre + Vec2{10, 0});
    Release(centre + Vec2{10, 0});
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, SmallButtonsTakeAFingerSizedPress) {
    int clicks = 0;
    Button* b = MakeButton("small", &clicks);
    // Drawn at half scale this is 30 x 30 pixels, reaching 15 from the centre, yet the touch
    // target reaches 30.
    b->sizeDelta = {60, 60};
    SetScreen(540, 960);  // half scale: 120 canvas units are 60 pixels
    const Vec2 mid{270, 480};
    Tap(mid + Vec2{25, 25});  // 50 units from the centre: outside the drawing, inside the target
    EXPECT_EQ(clicks, 1);
    // 35 pixels are 70 units, past the target's 60 on either side, so the count stays at 1.
    Tap(mid + Vec2{35, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, FindButtonByCallPicksTheShownTopMostOne) {
    int a = 0, b = 0, c = 0;
    Button* first = MakeButton("first", &a);
    Button* hiddenLater = MakeButton("hiddenLater", &b);
    MakeButton("other", &c)->calls = "UIManager.ConfirmReset()";
    first->calls = hiddenLater->calls = "UIManager.SwitchPaused()";
    // Moves the button off the centre, so the position found below can't be right by chance.
    first->anchoredPosition = {0, 400};
    hiddenLater->object()->SetActive(false);
    EXPECT_EQ(canvas->FindButtonByCall("UIManager.SwitchPaused()"), first);
    EXPECT_EQ(canvas->FindButtonByCall("UIManager.Nothing()"), nullptr);

    hiddenLater->object()->SetActive(true);
    // With both shown, the later created button wins as the top-most.
    EXPECT_EQ(FindButtonByCall(engine, "UIManager.SwitchPaused()"), hiddenLater);

    hiddenLater->object()->SetActive(false);
    auto at = FindButtonCentre(engine, "UIManager.SwitchPaused()");
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, 540, 0.01f);
    // Canvas y is 960 + 400 = 1360, which is 1920 - 1360 = 560 in window pixels.
    EXPECT_NEAR(at->y, 560, 0.01f);
    Tap(*at);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(FindButtonCentre(engine, "UIManager.Nothing()"));
}

TEST_F(PointerTest, HigherCanvasTakesPressesFirstAndRoutingSurvivesItsRemoval) {
    int low = 0, high = 0;
    MakeButton("low", &low);
    Object* top = engine.Create("topCanvas");
    // The second canvas outranks the first by its sort order, so its button takes the press
    // although both lie at the centre.
    top->Add<Canvas>()->sortOrder = 5;
    engine.Awaken();
    MakeButton("high", &high, top);
    Tap(centre);
    EXPECT_EQ(high, 1);
    top->Remove();
    // The frame lets the removal take effect before the next tap is routed.
    Step();
    Tap(centre);
    EXPECT_EQ(low, 1);
    root->Remove();
    Step();
    Tap(centre);  // no canvas left: the press is the world's
    EXPECT_EQ(world->downs, 1);
}

TEST_F(PointerTest, ClickHandlerMayHideItsOwnWindow) {
    int clicks = 0;
    auto* window = Make<Panel>("window");
    window->Stretch();
    Button* close = MakeButton("close", &clicks, window->object());
    // The handler switches off the parent of the button being clicked, so routing must cope with
    // its target vanishing during the call. The second tap then finds nothing shown and goes to
    // the world.
    close->onClick = [&] {
        ++clicks;
        window->object()->SetActive(false);
    };
    Tap(centre);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world->downs, 1);
}

TEST_F(PointerTest, ButtonThatReplacesTheSceneAtOnceLeavesRoutingToTheNewCanvas) {
    int clicks = 0;
    engine.scenes().Register(3, "Chill", [&](Engine& e) {
        Object* fresh = e.Create("freshCanvas");
        fresh->Add<Canvas>();
        Object* o = e.Create("freshButton", fresh);
        o->Add<Button>()->onClick = [&] { ++clicks; };
    });
    // The scene changes inside the click handler, so the button, its canvas and the handler's own
    // object go away while the tap is still being handled. Nothing after the call may touch them.
    Make<Button>("leave")->onClick = [&] { engine.LoadSceneNow(3); };
    Tap(centre);  // frees the canvas that is routing the tap
    EXPECT_EQ(engine.FindEvenHidden("canvas"), nullptr);
    Tap(centre);
    // The fresh button counts a single click: the tap that loaded the scene must not carry over to
    // it.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace gb::test
