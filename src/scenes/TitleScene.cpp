// The title screen (scene 2): the game's name, the way into every mode, the hearts, batteries
// and item counts, the free-battery buttons, and the windows of the title menus.

#include <algorithm>
#include <cmath>

#include "arcade/LoadOnClick.h"
#include "audio/MusicManager.h"
#include "boot/SceneIndex.h"
#include "boot/TitleGlobalParaManager.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "rings/TitleSpin.h"
#include "scenes/LandscapeLayout.h"
#include "scenes/Scenes.h"
#include "scenes/TitleParts.h"
#include "ui/CloseWindow.h"
#include "ui/MGScores.h"
#include "ui/QuitOnClick.h"
#include "ui/TitleScreenMenus.h"

namespace gb {

using namespace kit;
using namespace hudparts;

namespace titleparts {

// Assembles the title screen under one canvas and connects it to its components. BuildTitleScene
// creates the components, puts pointers to them in a TitleBuild and passes that to every builder
// that makes buttons or stores references; main content comes first, windows after it, and the
// landscape arrangement last. Builders leave changing labels, locks and buttons in
// TitleScreenMenus, which updates them later. Window, the helper shared by all window builders,
// returns the frame for content but stores and hides its parent, so showing or hiding acts on the
// whole window and not just the frame.
Object* Window(TitleBuild& b, const std::string& name, Vec2 size,
               Ref<Object> TitleScreenMenus::*field) {
    Object* frame = MakeWindow(b.e, b.canvas, name, size);
    b.t->*field = Ref<Object>(frame->parent());
    Hidden(frame->parent());
    return frame;
}

// The recorded name and the call are made from the same index, so they cannot disagree. The scene
// loader must be in TitleBuild before the first call.
Button* MakeSceneButton(TitleBuild& b, Object* parent, const std::string& name, Vec2 position,
                        Vec2 size, int index, const std::string& key) {
    return MakeButton(b.e, parent, name, kCentre, position, size,
                      "LoadOnClick.LoadScene(" + std::to_string(index) + ")",
                      On(b.load, [index](LoadOnClick& l) { l.LoadScene(index); }), key);
}

// The window is closed by its name, so the argument must match the name it was built with. The
// callback keeps its own copy of that string.
Button* MakeCloseWindowButton(TitleBuild& b, Object* frame, const std::string& window,
                              Vec2 position) {
    return MakeButton(b.e, frame, window + "CloseButton", kCentre, position, {420, 140},
                      "CloseWindow.Close(" + window + ")",
                      On(b.closer, [window](CloseWindow& c) { c.Close(window); }), "Close");
}

}  // namespace titleparts

using namespace titleparts;

namespace {

// The locks over the tiles take their size from this too, so they follow a change here.
constexpr Vec2 kTileSize{230, 170};

// At 20 degrees a second, a full turn takes 18 seconds.
constexpr float kEmblemTurn = 20;  // degrees per second

/// A faint arena behind the game's name, its paddles and ball turning with the object.
void BuildTitleEmblem(Engine& e, Object* root) {
    // The emblem has the same anchor and offset as the name and is built before it, so it lies
    // behind the letters.
    Image* emblem = MakeShape(e, root, "titleEmblem", kTop, {0, -330}, {380, 380},
                              Image::Shape::Rect, Theme::kAccent.WithAlpha(0.3f));
    emblem->blend = BlendMode::Additive;
    Object* self = emblem->object();
    // This callback replaces the plain rectangle. It draws from the object's current rotation each
    // time, so the picture turns without being rebuilt.
    emblem->draw = [self](Painter& p, Rect r, Color c) {
        const Vec2 centre = r.Center();
        // For the 380 by 380 emblem the radius is 190, which puts the outer ring between 171 and
        // 182.4. The other shapes are also fractions of it, so they scale with the rectangle.
        const float radius = std::min(r.w, r.h) / 2, turn = self->localRotation;
        p.Annulus(centre, radius * 0.9f, radius * 0.96f, c);
        for (float side : {0.0f, 180.0f})
            p.Arc(centre, radius * 0.78f, radius * 0.07f, turn + side - 24, turn + side + 24,
                  Theme::kAccentAlt.WithAlpha(c.a * 1.6f));
        // The ball sits a quarter turn from either paddle: at turn 0 the arcs are centred on 0 and
        // 180 degrees and the ball on 90. Cosine and sine need radians, while the arcs take
        // degrees.
        const float a = (turn + 90) * kDegToRad;
        p.FillCircle(centre + Vec2{std::cos(a), std::sin(a)} * (radius * 0.42f), radius * 0.06f,
                     Theme::kText.WithAlpha(c.a * 1.6f));
    };
    // TitleSpin goes on the same object whose rotation the drawing reads; on another object the
    // emblem would stand still.
    self->Add<TitleSpin>()->rotateTitleSpeed = kEmblemTurn;
}

/// Hearts, the life countdown and the batteries along the top edge.
void BuildTopBar(TitleBuild& b) {
    Engine& e = b.e;
    Panel* bar =
        MakePanel(e, b.canvas, "titleTopBar", kTop, {0, 0}, {1080, 110}, Theme::kPanel, false);
    // The pivot on the top edge makes the bar hang down from the screen's edge. With a centred
    // pivot, half of its 110 would lie above the screen.
    bar->pivot = {0.5f, 1};
    Object* top = bar->object();
    // The row builder receives the addresses of the menus' own fields, so it can fill them in
    // directly, in order from the first heart.
    Ref<Object>* const hearts[3] = {&b.t->inHeart1, &b.t->inHeart2, &b.t->inHeart3};
    MakeHeartRow(e, top, hearts);
    b.t->LifeTimeText = Ref<Label>(
        MakeLabel(e, top, "LifeTimeText", {0, 0.5f}, {470, 0}, {260, 80}, Theme::kFontSmall));
    MakeBattery(e, top, "batteryIcon", {1, 0.5f}, {-250, 0}, {90, 60});
    Label* count =
        MakeLabel(e, top, "BatteryCountText", {1, 0.5f}, {-110, 0}, {180, 80}, Theme::kFontBody);
    // The count starts at the label's left edge, 5 from the battery icon, so it stays beside the
    // icon whatever its number of digits.
    count->align = TextAlign::Left;
    b.t->BatteryCountText = Ref<Label>(count);
}

/// The hearts, items, video and daily-reward tiles, and the item counts under them.
void BuildResourceRow(TitleBuild& b, Object* root) {
    Engine& e = b.e;
    TitleScreenMenus* menus = b.t;
    Object* row = MakeGroup(e, root, "resourceRow", kCentre, {0, -150}, {1040, 200});
    // The outer lambda may capture by reference because it is used just within this function. The
    // inner one is kept by the button, so it copies the menu number. Returning the tile's object
    // lets the caller add its picture.
    auto tile = [&](const std::string& name, float x, int menu, const std::string& key) {
        Button* button =
            MakeButton(e, row, name, kCentre, {x, 0}, kTileSize,
                       "TitleScreenMenus.OpenAreaWindow(" + std::to_string(menu) + ")",
                       On(menus, [menu](TitleScreenMenus& m) { m.OpenAreaWindow(menu); }));
        MakeLabel(e, button->object(), name + "Text", kCentre, {0, -50}, {210, 60},
                  Theme::kFontCaption, key);
        return button->object();
    };
    // The second number is the OpenAreaWindow case and the first the centre's x. Centres are 260
    // apart and tiles 230 wide, leaving gaps of 30.
    Object* hearts = tile("heartsButton", -390, 3, "Hearts");
    MakeIcon(e, hearts, "heartsButtonIcon", kCentre, {0, 25}, {80, 80}, Icon::HeartFull,
             Theme::kBad);
    Object* items = tile("itemsButton", -130, 6, "Items");
    MakeItemPicture(e, items, "itemsButtonIcon", 7, kCentre, {0, 25}, {90, 70});
    // Locks are siblings laid over their buttons: a press on a child would reach the button.
    Panel* itemLock = MakePanel(e, row, "ItemLockPanel", kCentre, {-130, 0},
                                {kTileSize.x + 8, kTileSize.y + 8}, Theme::kCover);
    MakeIcon(e, itemLock->object(), "itemLockIcon", kCentre, {0, 25}, {80, 80}, Icon::Lock);
    // The cover hides the tile's caption, so it names what it locks itself.
    MakeLabel(e, itemLock->object(), "itemLockText", kCentre, {0, -50}, {210, 60},
              Theme::kFontCaption, "Items")
        ->color = Theme::kTextDim;
    menus->ItemLockPanel = Ref<Object>(itemLock->object());

    Object* video = tile("videoButton", 130, 5, "Video");
    MakeBattery(e, video, "videoButtonIcon", kCentre, {0, 25}, {100, 64}, Theme::kAccent);

    // The daily countdown lies under the daily button: it shows once the button hides, and
    // never covers a reward that can be taken.
    Panel* dailyLock =
        MakePanel(e, row, "VideoLockPanel", kCentre, {390, 0}, kTileSize, Theme::kCover);
    MakeIcon(e, dailyLock->object(), "dailyLockIcon", kCentre, {0, 30}, {70, 70}, Icon::Lock);
    menus->freeBatLockText =
        Ref<Label>(MakeLabel(e, dailyLock->object(), "freeBatLockText", kCentre, {0, -45},
                             {210, 60}, Theme::kFontCaption));
    menus->VideoLockPanel = Ref<Object>(dailyLock->object());
    // This must be built after the countdown panel, which has the same place and size; otherwise
    // the panel would lie over a reward that is ready.
    Object* daily = MakeButton(e, row, "dailyBatsButton", kCentre, {390, 0}, kTileSize,
                               GB_HUD_CALL(menus, TitleScreenMenus, GetDailyReward()))
                        ->object();
    MakeBattery(e, daily, "dailyButtonIcon", kCentre, {0, 25}, {100, 64});
    MakeLabel(e, daily, "dailyBatsButtonText", kCentre, {0, -50}, {210, 60}, Theme::kFontCaption,
              "Daily Reward");
    menus->dailyBatsButton = Ref<Object>(daily);
    // The video-for-batteries shortcut stays hidden: the video window is the one way in.
    Object* shortcut = MakeButton(e, row, "videoBatsButton", kCentre, {390, 0}, kTileSize,
                                  GB_HUD_CALL(menus, TitleScreenMenus, StartRewardedVideoNormal()))
                           ->object();
    menus->videoBatsButton = Ref<Object>(shortcut);
    // The shortcut has the daily button's place and is built later, so it would cover that button
    // if shown.
    Hidden(shortcut);

    // Item counts in title item order: Slow Balls, Wide Paddle, Barrier Ring, Multi-Ball,
    // Magnet Paddle, Paddle Shots.
    Panel* border =
        MakePanel(e, root, "inventoryBorder", kCentre, {0, -370}, {1000, 170}, Theme::kPanel);
    menus->inventoryBorder = Ref<Object>(border->object());
    // The counts form a group of their own rather than children of the border, so hiding the
    // border leaves them visible.
    Object* counts = MakeGroup(e, root, "inventoryCounts", kCentre, {0, -370}, {1000, 170});
    // Each row joins an item's picture number to the label that shows its count. The two must
    // belong to the same item, or a count would appear under the wrong picture.
    const struct {
        int kind;
        Ref<Label> TitleScreenMenus::*label;
        const char* name;
    } slots[] = {{4, &TitleScreenMenus::slowBallsInvText, "slowBallsInvText"},
                 {2, &TitleScreenMenus::bigPaddleInvText, "bigPaddleInvText"},
                 {6, &TitleScreenMenus::blockRingInvText, "blockRingInvText"},
                 {7, &TitleScreenMenus::extraBallsInvText, "extraBallsInvText"},
                 {8, &TitleScreenMenus::magnetInvText, "magnetInvText"},
                 {9, &TitleScreenMenus::paddleShootInvText, "paddleShootInvText"}};
    for (int i = 0; i < 6; ++i) {
        // The six columns run from -415 to 415 in steps of 166. Labels are 150 wide, so 16 lies
        // between them.
        const float x = -415.0f + 166 * i;
        MakeItemPicture(e, counts, std::string(slots[i].name) + "Icon", slots[i].kind, kCentre,
                        {x, 25}, {80, 70});
        menus->*slots[i].label = Ref<Label>(
            MakeLabel(e, counts, slots[i].name, kCentre, {x, -45}, {150, 60}, Theme::kFontSmall));
    }
    // Built after the counts and 10 larger than the border each way, so the cover reaches 5 past
    // every edge and leaves no count showing.
    Panel* lock = MakePanel(e, root, "InventoryLockPanel", kCentre, {0, -370}, {1010, 180},
                            Theme::kCover);
    MakeIcon(e, lock->object(), "inventoryLockIcon", {0, 0.5f}, {90, 0}, {90, 90}, Icon::Lock);
    MakeLabel(e, lock->object(), "inventoryLockText", kCentre, {50, 0}, {820, 150},
              Theme::kFontSmall, "Finish level 1-20 to unlock items.");
    menus->InventoryLockPanel = Ref<Object>(lock->object());
}

/// Help, options, credits and the saving exit along the bottom edge.
void BuildBottomRow(TitleBuild& b) {
    Engine& e = b.e;
    Object* row = MakeGroup(e, b.canvas, "bottomRow", kBottom, {0, 150}, {1040, 160});
    // The numbers are OpenAreaWindow cases. The three buttons stand at -390, -130 and 130, and
    // Exit takes the fourth place at 390.
    const struct {
        const char* name;
        int menu;
        const char* key;
    } buttons[] = {{"helpButton", 7, "Help"},
                   {"optionsButton", 8, "Options"},
                   {"creditsButton", 20, "Credits"}};
    for (int i = 0; i < 3; ++i) {
        const int menu = buttons[i].menu;
        Button* button = MakeButton(
            e, row, buttons[i].name, kCentre, {-390.0f + 260 * i, 0}, {240, 130},
            "TitleScreenMenus.OpenAreaWindow(" + std::to_string(menu) + ")",
            On(b.t, [menu](TitleScreenMenus& m) { m.OpenAreaWindow(menu); }), buttons[i].key);
        CaptionOf(button)->fontSize = Theme::kFontCaption;
    }
    // Exit calls this component directly, without the question that the quit window asks.
    QuitOnClick* quit = e.Create("QuitOnClick")->Add<QuitOnClick>();
    Button* exit = MakeButton(e, row, "exitButton", kCentre, {390, 0}, {240, 130},
                              GB_HUD_CALL(quit, QuitOnClick, QuitGame()), "Exit");
    CaptionOf(exit)->fontSize = Theme::kFontCaption;
}

}  // namespace

void BuildTitleScene(Engine& e) {
    e.Create("StartMusic")->Add<StartMusic>();
    e.Create("TitleGlobalParaManager")->Add<TitleGlobalParaManager>();

    // Apart from the engine, the members start as null. All four are filled before the first
    // builder runs, because BuildTopBar already writes through the menus pointer.
    TitleBuild b{e};
    b.t = e.Create("TitleScreenMenus")->Add<TitleScreenMenus>();
    b.load = e.Create("LoadOnClick")->Add<LoadOnClick>();
    b.closer = e.Create("CloseWindow")->Add<CloseWindow>();
    b.canvas = MakeCanvas(e, "TitleCanvas");

    BuildTopBar(b);
    Object* root = MakeFill(e, b.canvas, "titleMain");
    BuildTitleEmblem(e, root);
    // The name is passed as plain text with an empty key, as the language names are, so it is not
    // looked up.
    Label* title = MakeLabel(e, root, "titleText", kTop, {0, -330}, {1000, 200}, Theme::kFontTitle,
                             "", "Gyrebound");
    title->bold = true;
    title->color = Theme::kAccent;
    Label* tagline = MakeLabel(e, root, "taglineText", kTop, {0, -450}, {1000, 100},
                               Theme::kFontSmall, "Turn the paddles. Break the rings.");
    tagline->color = Theme::kTextDim;

    // "Play" is the arcade: the choice screen, then an area and a level.
    Button* play =
        MakeSceneButton(b, root, "playButton", {0, 350}, {640, 170}, scene::kArcadeChoice, "");
    // The scene button is given an empty caption so that this larger, bold label can stand in its
    // place.
    Label* playText = MakeLabel(e, play->object(), "playText", kCentre, {0, 0}, {600, 150},
                                Theme::kFontHeading, "Play");
    playText->bold = true;
    MakeButton(e, root, "modesButton", kCentre, {0, 160}, {640, 150},
               GB_HUD_CALL(b.t, TitleScreenMenus, OpenAreaWindow(1)), "Chill & Challenge");
    // These labels belong to MGScores and are separate from the two in the Chill and Challenge
    // menu, which TitleScreenMenus holds.
    auto* scores = e.Create("MGScores", root)->Add<MGScores>();
    scores->chillScoreText = Ref<Label>(
        MakeLabel(e, root, "chillScoreText", kCentre, {-250, 45}, {460, 70}, Theme::kFontSmall));
    scores->challengeScoreText = Ref<Label>(
        MakeLabel(e, root, "challengeScoreText", kCentre, {250, 45}, {460, 70}, Theme::kFontSmall));
    BuildResourceRow(b, root);
    BuildBottomRow(b);

    // The windows come after all the main content so that an open one lies above it.
    BuildInfoWindows(b);
    BuildShopWindows(b);
    BuildConsentWindows(b);
    // ArrangeTitle receives just the engine and has to find the objects itself, so it runs once
    // everything has been created.
    landscape::ArrangeTitle(e);
}

}  // namespace gb
