// The arcade choice screen (scene 6): ten area buttons with their stars and locks, an area
// window per area with its 20 level buttons, lives, batteries, total stars and the life
// countdown. Escape and the back button lead to the title screen.

#include <string>

#include "arcade/ArcadeChoiceScreen.h"
#include "arcade/ArcadeMenuEscape.h"
#include "arcade/AreaButtonStuff.h"
#include "arcade/HardTag.h"
#include "arcade/LevelButtonIndicators.h"
#include "arcade/LoadOnClick.h"
#include "arcade/PickArea.h"
#include "boot/SceneIndex.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIAnimator.h"
#include "scenes/LandscapeLayout.h"
#include "scenes/PlayHudParts.h"
#include "scenes/Scenes.h"

namespace gb {

using namespace kit;
using namespace hudparts;

namespace {

// Areas from this one on carry the "Hard" badge.
constexpr int kFirstHardArea = 6;
// The grid steps by 500 across and 260 down, which leaves 30 units between area buttons both ways.
constexpr Vec2 kAreaSize{470, 230};
// The level grid steps by 230 across and 235 down, leaving gaps of 30 and 25.
constexpr Vec2 kLevelSize{200, 210};

// What the builders below share. They use the pointers without a null check, so
// BuildArcadeChoiceScene must fill in all of them before it calls the first builder.
struct ChoiceBuild {
    Engine& e;
    Object* canvas;
    ArcadeChoiceScreen* screen;
    PickArea* pick;
    LoadOnClick* load;
};

// Makes a button that runs `f` on `target`. `calls` is the same action written as text, and
// nothing here ties the two together, so change them as a pair. `target` is kept as a plain
// pointer by the caller's side and must not be null.
template <class T, class F>
Button* CallButton(Engine& e, Object* parent, const std::string& name, Vec2 anchor, Vec2 at,
                   Vec2 size, T* target, const std::string& calls, F f, const std::string& key) {
    return MakeButton(e, parent, name, anchor, at, size, calls, On(target, f), key);
}

// Builds the row of hearts, countdown, stars and batteries. The parts whose content changes are
// stored in the screen's references, while the icons are fixed and kept nowhere.
void BuildTopBar(ChoiceBuild& b) {
    Engine& e = b.e;
    Panel* bar =
        MakePanel(e, b.canvas, "choiceTopBar", kTop, {0, 0}, {1080, 110}, Theme::kPanel, false);
    // A pivot height of 1 puts the bar's top edge on the anchor, so the whole bar hangs below it.
    bar->pivot = {0.5f, 1};
    Object* top = bar->object();
    Ref<Object>* const hearts[3] = {&b.screen->inHeart1, &b.screen->inHeart2, &b.screen->inHeart3};
    MakeHeartRow(e, top, hearts);
    b.screen->LifeTimeText = Ref<Label>(
        MakeLabel(e, top, "LifeTimeText", {0, 0.5f}, {420, 0}, {200, 80}, Theme::kFontSmall));
    MakeIcon(e, top, "starsIcon", {1, 0.5f}, {-440, 0}, {70, 70}, Icon::StarFilled, Theme::kWarn);
    Label* stars =
        MakeLabel(e, top, "StarsText", {1, 0.5f}, {-320, 0}, {150, 80}, Theme::kFontBody);
    // Left-aligned, the number starts at the same distance from its icon however many digits it
    // has.
    stars->align = TextAlign::Left;
    b.screen->StarsText = Ref<Label>(stars);
    MakeBattery(e, top, "batteryIcon", {1, 0.5f}, {-200, 0}, {80, 54});
    Label* batts = MakeLabel(e, top, "BattsText", {1, 0.5f}, {-80, 0}, {150, 80}, Theme::kFontBody);
    batts->align = TextAlign::Left;
    b.screen->BattsText = Ref<Label>(batts);
}

/// A lock over an area button that, tapped, opens notice window `notice`.
Object* AreaLock(ChoiceBuild& b, Object* button, const std::string& name, int notice) {
    // The lock is a child of the button and 8 units larger each way, so it covers the button's
    // edges as well. `notice` is captured by value because the action runs long after this
    // function has returned.
    Button* lock = CallButton(
        b.e, button, name, kCentre, {0, 0}, {kAreaSize.x + 8, kAreaSize.y + 8}, b.screen,
        "ArcadeChoiceScreen.OpenWindow(" + std::to_string(notice) + ")",
        [notice](ArcadeChoiceScreen& s) { s.OpenWindow(notice); }, "");
    lock->color = Theme::kCover;
    // The same colour as at rest, so a tap on the lock gives no pressed look.
    lock->pressedColor = Theme::kCover;
    MakeIcon(b.e, lock->object(), name + "Icon", kCentre, {0, 10}, {100, 100}, Icon::Lock);
    return lock->object();
}

// Makes one button per area and hands its changing parts to an AreaButtonStuff on the same object,
// which is told its area by areaIndex, counted from 1.
void BuildAreaButtons(ChoiceBuild& b) {
    Engine& e = b.e;
    Object* grid = MakeGroup(e, b.canvas, "areaGrid", kCentre, {0, -40}, {1000, 1300});
    for (int a = 1; a <= PickArea::kAreas; ++a) {
        // Odd areas go left and even ones right, with a new row every second area. Area 4 has (4 -
        // 1) / 2 = 1, so it stands at (250, 260); area 10 ends the grid at (250, -520).
        const Vec2 at{(a - 1) % 2 == 0 ? -250.0f : 250.0f, 520.0f - 260 * ((a - 1) / 2)};
        const std::string n = std::to_string(a);
        Button* button = CallButton(
            e, grid, "areaButton" + n, kCentre, at, kAreaSize, b.pick,
            "PickArea.OpenAreaWindow(" + n + ")", [a](PickArea& p) { p.OpenAreaWindow(a); }, "");
        Object* o = button->object();
        auto* stuff = o->Add<AreaButtonStuff>();
        stuff->areaIndex = a;
        stuff->areaText = Ref<Label>(
            MakeLabel(e, o, "areaText" + n, kCentre, {0, 45}, {440, 90}, Theme::kFontBody));
        // A hard area's badge stands at the end of the stars' row, which moves aside for it:
        // the badge keeps clear of the area's name in every language.
        const bool hard = a >= kFirstHardArea;
        // Icon and count both derive from starsAt, so the row moves as one: the icon is at -90
        // normally and at -130 beside a badge.
        const float starsAt = hard ? -40.0f : 0.0f;
        MakeIcon(e, o, "areaStarIcon" + n, kCentre, {starsAt - 90, -50}, {60, 60},
                 Icon::StarFilled, Theme::kWarn);
        Label* stars = MakeLabel(e, o, "StarCount" + n, kCentre, {starsAt + 40, -50}, {200, 70},
                                 Theme::kFontSmall);
        stuff->StarCount = Ref<Label>(stars);
        // Only hard areas get a HardTag, so other buttons have no such component to look up.
        if (hard) {
            auto* tag = o->Add<HardTag>();
            tag->areaIndex = a;
            Panel* badge = MakePanel(e, o, "hardTag" + n, kCentre, {145, -50}, {160, 56},
                                     Theme::kBad, false);
            MakeLabel(e, badge->object(), "hardTagText" + n, kCentre, {0, 0}, {150, 50},
                      Theme::kFontSmall, "Hard");
            tag->hardTag = Ref<Object>(badge->object());
        }
        // Two locks share the same place and differ in the notice they open, 4 or 2. Both start
        // hidden, and the references in `stuff` are how they can be reached later.
        stuff->LockPanel = Ref<Object>(AreaLock(b, o, "LockPanel" + n, 4));
        stuff->lockPanel2 = Ref<Object>(AreaLock(b, o, "lockPanel2_" + n, 2));
        Hidden(stuff->LockPanel.get());
        Hidden(stuff->lockPanel2.get());
    }
}

// Gives the window its two scale animations. The names read the other way round from what one may
// expect: "Area3Out" grows the window open from 0.2 to 1, and "Area3In" shrinks it back to 0.2.
void AddAreaAnimations(Object* window, int area) {
    auto* anim = window->Add<UIAnimator>();
    const std::string n = std::to_string(area);
    UIAnimator::State open;
    open.name = "Area" + n + "Out";
    open.kind = UIAnimator::State::Kind::Scale;
    open.duration = 0.35f;
    open.from = 0.2f;
    open.to = 1;
    open.ease = Ease::OutBack;
    anim->SetState(open);
    // Starts as a copy, so it keeps the Scale kind; each other field that must differ is
    // overwritten below.
    UIAnimator::State close = open;
    close.name = "Area" + n + "In";
    close.duration = 0.3f;
    close.from = 1;
    close.to = 0.2f;
    close.ease = Ease::InCubic;
    close.out = true;
    anim->SetState(close);
}

// Builds one area's window with its 20 level buttons and close button, registers it with PickArea
// and leaves it hidden.
void BuildAreaWindow(ChoiceBuild& b, int area) {
    Engine& e = b.e;
    const std::string n = std::to_string(area);
    Object* frame = MakeWindow(e, b.canvas, "area" + n, {980, 1560});
    // MakeWindow returns the inner frame. The contents go into the frame, but animations, hiding
    // and the stored reference need its parent, the whole window.
    Object* window = frame->parent();
    // Named as AreaButtonStuff names the area buttons ("Area 3").
    MakeLabel(e, frame, "areaTitle" + n, kTop, {0, -80}, {880, 110}, Theme::kFontHeading, "",
              Localize("Area") + " " + n);
    for (int l = 1; l <= 20; ++l) {
        // The scene to load is worked out once here, and the button's action and its text form
        // both use it.
        const int index = scene::LevelScene(area, l);
        // Four columns by five rows, filled row by row. Level 7 has 6 % 4 = 2 and 6 / 4 = 1, so it
        // stands at (115, 235); level 20 ends the grid at (345, -470).
        const Vec2 at{-345.0f + 230 * ((l - 1) % 4), 470.0f - 235 * ((l - 1) / 4)};
        const std::string id = n + "_" + std::to_string(l);
        Button* button = CallButton(
            e, frame, "levelButton" + id, kCentre, at, kLevelSize, b.load,
            "LoadOnClick.LoadScene(" + std::to_string(index) + ")",
            [index](LoadOnClick& load) { load.LoadScene(index); }, "");
        Object* o = button->object();
        MakeLabel(e, o, "levelText" + id, kCentre, {0, 25}, {180, 110}, Theme::kFontHeading, "",
                  std::to_string(l));
        auto* marks = o->Add<LevelButtonIndicators>();
        marks->areaIndex = area;
        marks->levelIndex = l;
        // Pointers to the three fields let the loop below fill them by index.
        Ref<Object>* cleared[3] = {&marks->cleared1, &marks->cleared2, &marks->cleared3};
        for (int s = 0; s < 3; ++s) {
            // Stars stand at x = -55, 0 and 55. Each place gets a dim empty star and then a filled
            // one at the same spot; only the filled one is stored in `marks`, so the empty one
            // stays as the background.
            const Vec2 star{-55.0f + 55 * s, -60};
            MakeIcon(e, o, "starEmpty" + id + "_" + std::to_string(s + 1), kCentre, star, {50, 50},
                     Icon::StarEmpty, Theme::kTextDim);
            *cleared[s] =
                Ref<Object>(MakeIcon(e, o, "cleared" + std::to_string(s + 1) + "_" + id, kCentre,
                                     star, {50, 50}, Icon::StarFilled, Theme::kWarn)
                                ->object());
        }
        // Laid over the button as a sibling, so that it takes the press itself.
        Panel* lock = MakePanel(e, frame, "LockPanel" + id, kCentre, at,
                                {kLevelSize.x + 6, kLevelSize.y + 6}, Theme::kCover);
        // A child of the lock panel, so the single LockPanel reference below stands for cover and
        // icon together.
        MakeIcon(e, lock->object(), "levelLockIcon" + id, kCentre, {0, 0}, {90, 90}, Icon::Lock);
        marks->LockPanel = Ref<Object>(lock->object());
    }
    CallButton(
        e, frame, "areaCloseButton" + n, kCentre, {0, -680}, {420, 140}, b.pick,
        "PickArea.CloseLevelChoiceWindow(" + n + ")",
        [area](PickArea& p) { p.CloseLevelChoiceWindow(area); }, "Close");
    // Must name the same area as the window, since the state names are built from its number.
    AddAreaAnimations(window, area);
    *b.pick->Window(area) = Ref<Object>(window);
    // Comes last, once the window is filled and PickArea holds the reference needed to show it
    // again.
    Hidden(window);
}

// Builds a message window with a close button and returns the whole window, not its frame, for the
// caller to store. Each notice closes through the same call with the argument 1, so that argument
// does not tell which notice is open.
Object* BuildNotice(ChoiceBuild& b, const std::string& name, const std::string& key) {
    Object* frame = MakeWindow(b.e, b.canvas, name, {860, 700});
    MakeLabel(b.e, frame, name + "Text", kCentre, {0, 100}, {760, 300}, Theme::kFontBody, key);
    CallButton(
        b.e, frame, name + "CloseButton", kCentre, {0, -210}, {420, 140}, b.screen,
        "ArcadeChoiceScreen.CloseAreaChoiceWindow(1)",
        [](ArcadeChoiceScreen& s) { s.CloseAreaChoiceWindow(1); }, "Close");
    return frame->parent();
}

}  // namespace

// Creates the components first, then the canvas, then the visible parts, because the builders bind
// button actions to those components and write references into them.
void BuildArcadeChoiceScene(Engine& e) {
    ChoiceBuild b{e, nullptr, nullptr, nullptr, nullptr};
    b.screen = e.Create("ArcadeChoiceScreen")->Add<ArcadeChoiceScreen>();
    b.pick = e.Create("PickArea")->Add<PickArea>();
    b.load = e.Create("LoadOnClick")->Add<LoadOnClick>();
    e.Create("ArcadeMenuEscape")->Add<ArcadeMenuEscape>();
    b.canvas = MakeCanvas(e, "ArcadeChoiceCanvas");

    BuildTopBar(b);
    MakeLabel(e, b.canvas, "choiceTitle", kTop, {0, -190}, {1000, 120}, Theme::kFontHeading,
              "Choose an Area");
    BuildAreaButtons(b);
    // Shares the LoadOnClick component with the level buttons; only the scene index differs.
    CallButton(
        e, b.canvas, "backButton", kBottom, {0, 110}, {480, 140}, b.load,
        "LoadOnClick.LoadScene(" + std::to_string(scene::kTitle) + ")",
        [](LoadOnClick& load) { load.LoadScene(scene::kTitle); }, "Main Menu");
    // Every area button calls OpenAreaWindow with its number, so each area up to kAreas needs a
    // window here.
    for (int a = 1; a <= PickArea::kAreas; ++a) BuildAreaWindow(b, a);
    b.screen->notAvailPanel = Ref<Object>(
        BuildNotice(b, "notAvailPanel", "Finish level 1-20 with a star to open this area."));
    b.screen->notAvailPanel2 =
        Ref<Object>(BuildNotice(b, "notAvailPanel2", "This area is not open yet."));
    // Runs last because it is given only the engine: whatever it arranges must already have been
    // built.
    landscape::ArrangeArcadeChoice(e);
}

}  // namespace gb
