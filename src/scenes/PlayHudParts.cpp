/*
 * Builds the interface pieces shared by the play scenes and hands each one to the objects that
 * will drive it. MakeCommonControllers must run first: the other functions use the canvas and the
 * controllers it stores in the Build without checking them. Each piece is then created under that
 * canvas, and pointers to it go into the UIManager, the OpenRandomWindows or the references for
 * the round manager. The arcade layout and menus are optional, so they are filled only when set.
 * Windows are made as a frame for the content inside a parent, and that parent is what gets shown
 * or hidden.
 */
#include "scenes/PlayHudParts.h"

#include "arcade/ArcadeSpecificMenuItems.h"
#include "audio/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/ArcadeUIPos.h"
#include "ui/OpenRandomWindows.h"
#include "ui/UIManager.h"

namespace gb::hudparts {

using namespace kit;

namespace {

constexpr Vec2 kButtonSize{420, 140};
// The lock over the free-batteries button is sized from this plus 8 each way (568 by 148), so it
// keeps covering the button if this changes.
constexpr Vec2 kWideButton{560, 140};

/// A close button that hides `window` (a window with no operation of its own to close it).
Button* MakeHideButton(Build& b, Object* frame, Object* window, Vec2 position) {
    // The handler outlives this call, so it holds a Ref: a press after the window is removed does
    // nothing.
    Ref<Object> target(window);
    // No controller operation runs for this button, so the handler plays the click itself. The
    // sound manager is looked up at the press, and without one the window still closes.
    auto hide = [target] {
        if (SoundManager::instance) SoundManager::instance->ButtonClick();
        if (target) target->SetActive(false);
    };
    // Both the object name and the calls text come from the window's name, so renaming a window
    // renames its close button too.
    return MakeButton(b.e, frame, window->name + "CloseButton", kCentre, position, kButtonSize,
                      window->name + ".SetActive(false)", hide, "Close");
}

}  // namespace

// Everything is stored twice: in `b` for the builders that follow, and in the references, which
// are all that WireRoundManager gets of the interface. `b.menus` is left as it is, so an arcade
// builder has to set it itself.
void MakeCommonControllers(Build& b, const std::string& canvasName) {
    b.ui = b.e.Create("UIManager")->Add<UIManager>();
    b.windows = b.e.Create("OpenRandomWindows")->Add<OpenRandomWindows>();
    b.canvas = MakeCanvas(b.e, canvasName);
    b.refs.canvas = b.canvas;
    b.refs.uiManager = b.ui;
    b.refs.windows = b.windows;
}

Object* BuildTopBar(Build& b) {
    Engine& e = b.e;
    Object* lives =
        MakePanel(e, b.canvas, "livesPanel", kTop, {0, 0}, {1080, 94}, Theme::kPanel, false)
            ->object();
    // With the pivot on its top edge the bar hangs from the canvas top and fills 0 to 94. The
    // score panel below does the same from -94, so a change of this height must be repeated there.
    lives->Get<UIElement>()->pivot = {0.5f, 1};
    Object* hearts[3];
    // Hearts sit at x 70, 156 and 242 from the left edge. Each full heart lies on an empty one at
    // the same place, so hiding the full one leaves its outline showing.
    for (int i = 0; i < 3; ++i) {
        Vec2 at{70.0f + 86 * i, 0};
        MakeIcon(e, lives, "heartEmpty" + std::to_string(i + 1), {0, 0.5f}, at, {76, 76},
                 Icon::HeartEmpty, Theme::kTextDim);
        hearts[i] = MakeIcon(e, lives, "heart" + std::to_string(i + 1), {0, 0.5f}, at, {76, 76},
                             Icon::HeartFull, Theme::kBad)
                        ->object();
    }
    b.refs.heart1 = hearts[0], b.refs.heart2 = hearts[1], b.refs.heart3 = hearts[2];
    b.refs.LifeTimerText =
        MakeLabel(e, lives, "LifeTimerText", {0, 0.5f}, {470, 0}, {260, 80}, Theme::kFontSmall);
    MakeBattery(e, lives, "batteryIcon", {1, 0.5f}, {-250, 0}, {90, 60});
    b.refs.BatteriesText =
        MakeLabel(e, lives, "BatteriesText", {1, 0.5f}, {-110, 0}, {180, 80}, Theme::kFontBody);
    // Keeps the first digit beside the battery icon, however many digits the count has.
    b.refs.BatteriesText->align = TextAlign::Left;
    // One count on screen: the round manager, the menus and the resource windows all write it.
    b.ui->BatteryCountText = b.refs.BatteriesText;
    b.windows->BatteryCountText = b.refs.BatteriesText;

    Object* score =
        MakePanel(e, b.canvas, "scorePanel", kTop, {0, -94}, {1080, 120}, Theme::kPanel, false)
            ->object();
    score->Get<UIElement>()->pivot = {0.5f, 1};
    b.refs.scoreText =
        MakeLabel(e, score, "scoreText", {0, 0.5f}, {230, 0}, {420, 100}, Theme::kFontBody);
    b.refs.highScoreText =
        MakeLabel(e, score, "highScoreText", {1, 0.5f}, {-230, 0}, {420, 100}, Theme::kFontSmall);
    Object* icons[3];
    Object* flashes[3];
    // Icons stand at x -70, 0 and 70. Each flash is 8 larger both ways (64 by 26 over 56 by 18),
    // so it shows as a rim of 4 units around its paddle.
    for (int i = 0; i < 3; ++i) {
        Vec2 at{-70.0f + 70 * i, 0};
        std::string n = std::to_string(i + 1);
        icons[i] = MakeShape(e, score, "UIPaddle" + n, kCentre, at, {56, 18}, Image::Shape::Rounded,
                             Theme::kAccent)
                       ->object();
        flashes[i] = MakeShape(e, score, "paddleFlash" + n, kCentre, at, {64, 26},
                               Image::Shape::Rounded, Theme::kBad.WithAlpha(0.8f))
                         ->object();
        // Flashes start hidden; in arcade levels BuildLevelScene adds a LifePaddleFlash to each,
        // which makes them blink.
        Hidden(flashes[i]);
    }
    b.refs.UIPaddle1 = icons[0], b.refs.UIPaddle2 = icons[1], b.refs.UIPaddle3 = icons[2];
    b.refs.paddleFlash1 = flashes[0], b.refs.paddleFlash2 = flashes[1],
    b.refs.paddleFlash3 = flashes[2];

    // Calls the same SwitchPaused() as the continue button of the pause panel, so one operation
    // serves both directions.
    Button* pause = MakeButton(e, b.canvas, "pauseButton", kTopRight, {-90, -300}, {140, 140},
                               GB_HUD_CALL(b.ui, UIManager, SwitchPaused()));
    pause->icon = Icon::Pause;
    // Set for arcade levels only. Chill and Challenge have layouts of their own, which
    // BuildPlayHud fills from the returned panel.
    if (b.refs.layout) {
        b.refs.layout->livesPanel = lives;
        b.refs.layout->scorePanel = score;
    }
    return score;
}

// The two groups are returned separately from the frame so that a layout can move the title block
// or the button row as a whole, with whatever the caller adds to them.
Object* BuildPauseFrame(Build& b, Object*& modeDescrip, Object*& startButtonFrame) {
    Object* frame = MakeWindow(b.e, b.canvas, "pausePanel", {960, 1300});
    // Not hidden here, unlike the confirmation windows, because the round also starts from this
    // panel.
    b.ui->pausePanel = frame->parent();
    modeDescrip = MakeGroup(b.e, frame, "modeDescrip", kCentre, {0, 315}, {900, 300});
    startButtonFrame = MakeGroup(b.e, frame, "startButtonFrame", kCentre, {0, 93}, {900, 150});
    Button* cont =
        MakeButton(b.e, startButtonFrame, "continueButton", kCentre, {0, 0}, kWideButton,
                   GB_HUD_CALL(b.ui, UIManager, SwitchPaused()), "Begin!", "continueButtonText");
    // The caption is kept apart from the button so that the controller can change "Begin!" when
    // the panel serves as a pause.
    b.ui->continueButtonText = CaptionOf(cont);
    if (b.refs.layout) {
        b.refs.layout->modeDescrip = modeDescrip;
        b.refs.layout->startButtonFrame = startButtonFrame;
    }
    return frame;
}

void BuildLeaveConfirm(Build& b) {
    Object* frame = MakeWindow(b.e, b.canvas, "leaveRoundConfirmPanel", {860, 760});
    Object* window = frame->parent();
    b.ui->leaveRoundConfirmPanel = window;
    // The text stands on the line 364 below the top, above the confirm button.
    Label* text = MakeLabel(b.e, frame, "menuQuitText", kTop, {0, -364}, {780, 300},
                            Theme::kFontBody, "Leaving a started round costs one heart.");
    // The pivot on the lower edge makes the box extend upwards from that line. In a 760-high
    // window the middle is 380 down, so the confirm button, centred 92 lower and 140 high, begins
    // at 402: 38 units below the text.
    text->pivot = {0.5f, 0};
    Button* confirm = MakeButton(b.e, frame, "menuQuitButton", kCentre, {0, -92}, kWideButton,
                                 GB_HUD_CALL(b.ui, UIManager, ConfirmGotoMenu()), "Main Menu",
                                 "ConfirmLeaveRoundButtonText");
    b.ui->ConfirmLeaveRoundButtonText = CaptionOf(confirm);
    // Staying in the round needs no controller operation, so hiding the window is enough.
    MakeHideButton(b, frame, window, {0, -260});
    if (b.refs.layout) {
        b.refs.layout->menuQuitText = text->object();
        b.refs.layout->menuQuitButton = confirm->object();
    }
    Hidden(window);
}

// The three windows share one close operation, CloseGetHeartsPanel(), so that operation has to
// deal with whichever of them is open.
void BuildHeartsWindows(Build& b) {
    Engine& e = b.e;
    ArcadeUIPos* layout = b.refs.layout;
    // Captures by reference, which is fine for a helper used only during this call: the button's
    // stored handler comes from On() and keeps its own Ref to the controller.
    auto close = [&](Object* frame, float y) {
        MakeButton(e, frame, frame->parent()->name + "CloseButton", kCentre, {0, y}, kButtonSize,
                   GB_HUD_CALL(b.ui, UIManager, CloseGetHeartsPanel()), "Close");
    };

    // From the top: the title, the text hanging below it, the price, and the Buy button
    // hanging from just above the middle, so the price stands clear above it.
    Object* get = MakeWindow(e, b.canvas, "GetHeartsPanel", {860, 1180});
    b.ui->GetHeartsPanel = get->parent();
    Label* title = MakeLabel(e, get, "getHeartsTitle", kTop, {-42, -234}, {600, 96},
                             Theme::kFontHeading, "Get a Heart");
    // A child of the title, so it follows when the title is moved. The title's shift of -42
    // centres the pair: the text box spans -342 to 258, the icon is centred at 298 and ends at
    // 340.
    MakeIcon(e, title->object(), "getHeartsIcon", {1, 0.5f}, {40, 0}, {84, 84}, Icon::HeartFull,
             Theme::kBad);
    Label* text = MakeLabel(e, get, "getHeartsText", kTop, {0, -331}, {760, 150}, Theme::kFontSmall,
                            "You need a heart to play. Buy one with batteries?");
    text->pivot = {0.5f, 1};
    Label* cost = MakeLabel(e, get, "heartCostText", kCentre, {0, 60}, {500, 70}, Theme::kFontBody);
    Button* buy = MakeButton(e, get, "getHeartsButton", kCentre, {0, 18}, kButtonSize,
                             GB_HUD_CALL(b.ui, UIManager, GetLives()), "Buy");
    // Hanging from 18 above the middle, the button ends at -122. The price, 70 high and centred at
    // 60, ends at 25, which leaves 7 units between them; move the two together.
    buy->pivot = {0.5f, 1};
    close(get, -310);

    Object* bought = MakeWindow(e, b.canvas, "ConfirmHeartsPanel", {860, 800});
    b.ui->ConfirmHeartsPanel = bought->parent();
    Label* boughtText = MakeLabel(e, bought, "confirmHeartsText", kTop, {0, -370}, {760, 200},
                                  Theme::kFontBody, "You got a heart!");
    close(bought, -270);

    Object* full = MakeWindow(e, b.canvas, "FullHeartsPanel", {860, 800});
    b.ui->FullHeartsPanel = full->parent();
    Label* fullText = MakeLabel(e, full, "fullHeartsText", kCentre, {0, 135}, {760, 200},
                                Theme::kFontBody, "Your hearts are full.");
    close(full, -270);

    // The price label is made without text, and the arcade menus receive it to fill in.
    if (b.menus) b.menus->heartCostText = cost;
    if (layout) {
        layout->getHeartsTitle = title->object();
        layout->getHeartsText = text->object();
        layout->getHeartsButton = buy->object();
        layout->confirmHeartsText = boughtText->object();
        layout->fullHeartsText = fullText->object();
    }
    Hidden(get->parent());
    Hidden(bought->parent());
    Hidden(full->parent());
}

// One not-enough window serves several callers, so the same object is registered with the
// UIManager, the OpenRandomWindows and, in arcade levels, the menus. Replacing it means updating
// all of them.
void BuildBatteryWindows(Build& b) {
    Engine& e = b.e;
    OpenRandomWindows* w = b.windows;
    Object* frame = MakeWindow(e, b.canvas, "NotEnoughBatteriesPanel", {860, 860});
    Object* window = frame->parent();
    b.ui->NotEnoughBatteriesPanel = window;
    w->NotEnoughBatteriesPanel = window;
    if (b.menus) b.menus->NEBPanel = window;
    MakeLabel(e, frame, "notEnoughTitle", kTop, {0, -90}, {780, 100}, Theme::kFontHeading,
              "Not enough batteries");

    // This group and the "enough" group below occupy the same place, so only one may show at a
    // time. The window starts with the shortage, and OpenRandomWindows holds both groups to switch
    // between them.
    Object* shortText =
        MakeGroup(e, frame, "NotEnoughBatteriesText", kCentre, {0, 170}, {780, 160});
    MakeLabel(e, shortText, "batteriesRequiredCaption", kCentre, {-90, 0}, {520, 90},
              Theme::kFontSmall, "Batteries still needed:");
    w->BatteriesRequiredText = MakeLabel(e, shortText, "BatteriesRequiredText", kCentre, {280, 0},
                                         {180, 90}, Theme::kFontHeading);
    Object* enoughText =
        MakeGroup(e, frame, "SufficientBatteriesText", kCentre, {0, 170}, {780, 160});
    MakeLabel(e, enoughText, "batteriesAvailableCaption", kCentre, {-90, 0}, {520, 90},
              Theme::kFontSmall, "You have enough now:");
    w->BatteriesAvailableText = MakeLabel(e, enoughText, "BatteriesAvailableText", kCentre,
                                          {280, 0}, {180, 90}, Theme::kFontHeading);
    Hidden(enoughText);
    w->NotEnoughBatteriesText = shortText;
    w->SufficientBatteriesText = enoughText;

    Object* buttons = MakeGroup(e, frame, "nebButton", kCentre, {0, 0}, {800, 500});
    MakeButton(e, buttons, "freeBatteriesButton", kCentre, {0, -60}, kWideButton,
               GB_HUD_CALL(w, OpenRandomWindows, OpenAdWindow()), "Free Batteries");
    // The lock lies over the button as a sibling: a child of the button would hand presses on
    // to the button under it.
    Panel* lock = MakePanel(e, buttons, "VideoLockPanel", kCentre, {0, -60},
                            {kWideButton.x + 8, kWideButton.y + 8}, Theme::kCover);
    MakeIcon(e, lock->object(), "videoLockIcon", {0, 0.5f}, {70, 0}, {80, 80}, Icon::Lock);
    // The controller gets the lock and its text; showing the lock is what blocks the button
    // beneath, as the button itself is not changed.
    b.ui->VideoLockPanel = lock->object();
    b.ui->AdLockText =
        MakeLabel(e, lock->object(), "AdLockText", kCentre, {50, 0}, {400, 100}, Theme::kFontSmall);
    Hidden(lock->object());
    Button* back = MakeButton(e, buttons, "backButton", kCentre, {0, -240}, kButtonSize,
                              GB_HUD_CALL(b.ui, UIManager, CloseNEBPanel()), "", "BackButtonText");
    w->BackButtonText = CaptionOf(back);
    w->BackButtonText->SetText("Back");
    // Despite its name this is the whole group, so the layout moves both buttons and the lock
    // together and the lock stays over its button.
    if (b.refs.layout) b.refs.layout->nebButton = buttons;
    Hidden(window);

    // The free batteries are paid at once: no video plays.
    Object* ad = MakeWindow(e, b.canvas, "watchAdWindow", {800, 720});
    w->watchAdWindow = ad->parent();
    // The amount is only text here. The batteries are granted by GetFreeBatteries(), so a change
    // there needs this sentence changed too.
    MakeLabel(e, ad, "watchAdText", kCentre, {0, 170}, {720, 200}, Theme::kFontBody,
              "Take 10 free batteries. No video needed.");
    MakeButton(e, ad, "getFreeBatteriesButton", kCentre, {0, -50}, kWideButton,
               GB_HUD_CALL(w, OpenRandomWindows, GetFreeBatteries()), "Get Batteries");
    // Closes without granting anything, since it only hides the window.
    MakeHideButton(b, ad, ad->parent(), {0, -230});
    Hidden(ad->parent());
}

// The text differs per mode, so the caller passes it in. The label is returned because the Chill
// and Challenge layouts are filled by their own builder; the arcade layout is filled here.
Label* BuildInstPanel(Build& b, const std::string& textKey) {
    Object* frame = MakeWindow(b.e, b.canvas, "instPanel", {900, 900});
    // Left as made, without hiding it; the controller holds the window, and its
    // InstPanelDeactive() is what the close button calls.
    b.ui->instPanel = frame->parent();
    Label* text =
        MakeLabel(b.e, frame, "instText", kCentre, {0, 244}, {800, 300}, Theme::kFontBody, textKey);
    MakeButton(b.e, frame, "instCloseButton", kCentre, {0, -340}, kButtonSize,
               GB_HUD_CALL(b.ui, UIManager, InstPanelDeactive()), "Got it");
    if (b.refs.layout) b.refs.layout->instText = text->object();
    return text;
}

}  // namespace gb::hudparts
