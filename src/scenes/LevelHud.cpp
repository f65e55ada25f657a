// The interface of the arcade level scenes: controllers, the top bar and item buttons, the
// start (pause) panel, the game-over and level-complete panels, and the wiring of the round
// manager's scene references. The item windows and the tutorial are in LevelHudItems.cpp.

#include "scenes/LevelHud.h"

#include "arcade/ArcadeSpecificMenuItems.h"
#include "arcade/LevelManager.h"
#include "boot/ArcadeGlobalParaManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "play/GM.h"
#include "scenes/LandscapeLayout.h"
#include "scenes/LevelHudItems.h"
#include "scenes/PlayHudParts.h"
#include "ui/ArcadeUIPos.h"
#include "ui/OpenRandomWindows.h"
#include "ui/UIManager.h"

namespace gb {

using namespace kit;
using namespace hudparts;

namespace {

// Two of these at x -220 and 220 span -430 to -10 and 10 to 430, which fits a 900-wide frame with
// a gap of 20.
constexpr Vec2 kButtonSize{420, 140};
constexpr Vec2 kSmallButton{300, 140};

/// The power-up indicators of the timed effects, under the score bar.
void BuildIndicators(Build& b) {
    // One row per indicator: the UIManager field to fill, the object's name, the caption's lookup
    // key and the colour. The landscape arrangement moves these objects by the names PU2 to PU5,
    // so a renamed one would stay at its portrait place.
    struct Row {
        Ref<Object> UIManager::*field;
        const char* name;
        const char* key;
        Color color;
    };
    const Row rows[] = {{&UIManager::PU2, "PU2", "Wide", Theme::kGood},
                        {&UIManager::PU3, "PU3", "Narrow", Theme::kBad},
                        {&UIManager::PU4, "PU4", "Slow", Theme::kAccent},
                        {&UIManager::PU5, "PU5", "Fast", Theme::kAccentAlt}};
    // The centres run 90, 260, 430, 600. With tiles 150 wide that leaves gaps of 20, and the last
    // one ends at 675 of the 1080 units.
    float x = 90;
    for (const Row& r : rows) {
        Image* img = MakeShape(b.e, b.canvas, r.name, kTopLeft, {x, -300}, {150, 90},
                               Image::Shape::Rounded, r.color);
        MakeLabel(b.e, img->object(), std::string(r.name) + "Text", kCentre, {0, 0}, {140, 80},
                  Theme::kFontCaption, r.key)
            ->color = Theme::kBackground;
        b.ui->*r.field = img->object();
        x += 170;
    }
    // These repeat the colours of the "Wide" and "Slow" tiles, so change them together with the
    // table.
    b.ui->paddleWidthColor = Theme::kGood;
    b.ui->speedColor = Theme::kAccent;
}

/// The start panel's arcade content: title, goal, star targets, ball speed, items, leaving.
void BuildStartPanel(Build& b, LevelManager* lm) {
    // BuildPauseFrame makes the shared panel and hands back its parts. The texts about the level
    // go into `descrip`, the controls into the outer frame.
    Engine& e = b.e;
    Object *descrip = nullptr, *startFrame = nullptr;
    Object* frame = BuildPauseFrame(b, descrip, startFrame);
    // The two labels start without text, as they depend on the level. The LevelManager gets them
    // here because it holds the current level.
    lm->levelText =
        MakeLabel(e, descrip, "levelText", kCentre, {0, 100}, {860, 100}, Theme::kFontHeading);
    lm->levelTypeText =
        MakeLabel(e, descrip, "levelTypeText", kCentre, {0, 10}, {860, 80}, Theme::kFontBody);
    Label* stars[3];
    for (int i = 0; i < 3; ++i) {
        // Column i stands for i + 1 stars and shows that many icons, centred on its x. For i = 2,
        // x is 280 and the icons land at 230, 280 and 330; for i = 0 the single icon sits at -280.
        float x = -280.0f + 280 * i;
        for (int s = 0; s <= i; ++s)
            MakeIcon(e, descrip, "starTarget" + std::to_string(i + 1) + "_" + std::to_string(s),
                     kCentre, {x - 25.0f * i + 50.0f * s, -60}, {50, 50}, Icon::StarFilled,
                     Theme::kWarn);
        stars[i] = MakeLabel(e, descrip, "star" + std::to_string(i + 1) + "Score", kCentre,
                             {x, -115}, {260, 60}, Theme::kFontSmall);
    }
    // The score each star needs is left blank here, and the menus object receives the labels to
    // fill.
    b.menus->star1Score = stars[0];
    b.menus->star2Score = stars[1];
    b.menus->star3Score = stars[2];
    b.menus->unlockItemText = MakeLabel(e, descrip, "unlockItemText", kCentre, {0, -165}, {860, 60},
                                        Theme::kFontCaption, "Earn a star here to unlock items!")
                                  ->object();

    Object* speed = MakeGroup(e, frame, "speedSliderContainer", kCentre, {0, -110}, {860, 200});
    MakeLabel(e, speed, "ballSpeedCaption", kCentre, {0, 60}, {800, 70}, Theme::kFontSmall,
              "Ball Speed");
    // The handler holds this reference instead of the raw pointer and tests it on every change, so
    // a slider that moves after the menus object is gone does nothing.
    Ref<ArcadeSpecificMenuItems> menus(b.menus);
    // MakeSlider moves in whole numbers, so ChangeStartSpeed receives 1, 2, 3, 4 or 5, passed as a
    // float.
    Slider* slider = MakeSlider(e, speed, "startSpeedSlider", kCentre, {0, -30}, {700, 120}, 1, 5,
                                [menus](float v) {
                                    if (menus) menus->ChangeStartSpeed(v);
                                });
    b.menus->speedSliderContainer = speed;
    b.menus->startSpeedSlider = slider;

    // Made without a key, so MakeButton adds no centred caption. The button's own caption spans 30
    // to 350 from its left edge, which leaves the right end free for the marker set at 420 to 520.
    Button* items = MakeButton(e, frame, "pauseMenuItemButton", kCentre, {0, -300}, {560, 140},
                               GB_HUD_CALL(b.menus, ArcadeSpecificMenuItems, SwitchItemsPanel()));
    MakeLabel(e, items->object(), "pauseMenuItemCaption", {0, 0.5f}, {190, 0}, {320, 100},
              Theme::kFontBody, "Items");
    BuildMarkerSet(b, items->object(), MarkerSet::Pause, {1, 0.5f}, {-90, 0}, {100, 100});
    b.ui->pauseMenuItemButton = items->object();

    // Neither button leaves the round at once: each opens a leave-round panel through the
    // UIManager. The game-over panel uses the same two calls.
    MakeButton(e, frame, "mainMenuButton", kCentre, {-220, -500}, kButtonSize,
               GB_HUD_CALL(b.ui, UIManager, OpenLeaveRoundPanelMM()), "Main Menu");
    MakeButton(e, frame, "levelSelectButton", kCentre, {220, -500}, kButtonSize,
               GB_HUD_CALL(b.ui, UIManager, OpenLeaveRoundPanelLS()), "Level Select");
}

/// The game-over panel with the continue offer for batteries (five per visit).
void BuildGameOver(Build& b) {
    // MakeWindow returns the frame that holds the contents, while its parent, the cover, is what
    // gets switched on and off. The HUD references, the window opener and the menus all receive
    // that same cover, so they act on one object.
    Engine& e = b.e;
    ArcadeSpecificMenuItems* m = b.menus;
    Object* frame = MakeWindow(e, b.canvas, "gameOver", {900, 1000});
    Object* panel = frame->parent();
    b.refs.gameOver = panel;
    b.windows->GOPanel = panel;
    m->GOPanel = panel;
    Label* title = MakeLabel(e, frame, "gameOverText", kCentre, {0, 251}, {820, 140},
                             Theme::kFontTitle, "GAME OVER");
    title->color = Theme::kBad;
    b.refs.layout->gameOverText = title->object();
    MakeLabel(e, frame, "ringsLeftText", kCentre, {0, 160}, {820, 60}, Theme::kFontSmall,
              "Rings left: {[Rings]}");
    MakeLabel(e, frame, "continueOfferText", kCentre, {0, 100}, {820, 60}, Theme::kFontSmall,
              "Continue with an extra paddle?");
    // The default caption would fill the button. It is moved 70 units left and narrowed to 360,
    // which makes room for the battery at x 140 and the price at 220.
    Button* buy = MakeButton(e, frame, "retryBatsButton", kCentre, {0, -26}, {560, 140},
                             GB_HUD_CALL(m, ArcadeSpecificMenuItems, GetPaddles()), "Continue");
    // The price rides on the button, so it moves and hides with it.
    CaptionOf(buy)->Place(kCentre, {-70, 0}, {360, 120});
    MakeBattery(e, buy->object(), "continueCostIcon", kCentre, {140, 0}, {70, 48});
    m->continueCostText = MakeLabel(e, buy->object(), "continueCostText", kCentre, {220, 0},
                                    {90, 90}, Theme::kFontBody);
    m->retryBatsButton = buy->object();
    Button* video = MakeButton(e, frame, "retryVideoButton", kCentre, {0, -190}, {560, 140}, "",
                               nullptr, "Watch a Video");
    video->interactable = false;
    m->retryVideoButton = video->object();
    Hidden(video->object());
    // Stands at the same place as the continue button, so the two are alternatives and only one
    // should be active. The button is the one shown at first.
    m->noRetryText = MakeLabel(e, frame, "noRetryText", kCentre, {0, -26}, {820, 120},
                               Theme::kFontBody, "No more continues on this visit.")
                         ->object();
    Hidden(m->noRetryText.get());
    m->freeBatsFrame = MakeGroup(e, frame, "freeBatsFrame", kCentre, {0, -190}, {560, 140});
    Hidden(m->freeBatsFrame.get());

    // The full restart is separate from the continue offer and stays available when no continue is
    // left. It spans y -290 to -150, with 30 units down to the two leaving buttons.
    MakeButton(e, frame, "retryButton", kCentre, {0, -220}, kButtonSize,
               GB_HUD_CALL(m, ArcadeSpecificMenuItems, Retry()), "Retry");
    MakeButton(e, frame, "gameOverMenuButton", kCentre, {-220, -390}, kButtonSize,
               GB_HUD_CALL(b.ui, UIManager, OpenLeaveRoundPanelMM()), "Main Menu");
    MakeButton(e, frame, "gameOverLevelSelectButton", kCentre, {220, -390}, kButtonSize,
               GB_HUD_CALL(b.ui, UIManager, OpenLeaveRoundPanelLS()), "Level Select");
}

/// A row of three stars, filled ones over empty ones; returns the filled stars.
void BuildStars(Engine& e, Object* row, const std::string& suffix, Object* (&filled)[3]) {
    // Empty and filled stars share a position, and the filled one is made second and hidden, so a
    // star is earned by activating it. The middle star is raised by 30 to form an arch. The suffix
    // keeps the names of the two sets apart, such as "cleared1" and "cleared1_2".
    for (int i = 0; i < 3; ++i) {
        Vec2 at{-170.0f + 170 * i, i == 1 ? 30.0f : 0.0f};
        std::string n = std::to_string(i + 1);
        MakeIcon(e, row, "emptyStar" + n + suffix, kCentre, at, {150, 150}, Icon::StarEmpty,
                 Theme::kTextDim);
        filled[i] = MakeIcon(e, row, "cleared" + n + suffix, kCentre, at, {150, 150},
                             Icon::StarFilled, Theme::kWarn)
                        ->object();
        Hidden(filled[i]);
    }
}

/// The level-complete panel: the score page, then the stars, batteries and next steps.
void BuildLevelComplete(Build& b, LevelManager* lm) {
    // Both pages live in one frame. The page with the stars, batteries and next steps is complete
    // from the start and simply lies under the score page, so closing the first page is all it
    // takes to reach it.
    Engine& e = b.e;
    ArcadeSpecificMenuItems* m = b.menus;
    ArcadeUIPos* layout = b.refs.layout;
    Object* frame = MakeWindow(e, b.canvas, "levelComplete", {960, 1300});
    b.refs.levelComplete = frame->parent();

    // Second page first, so the first page covers it until closed.
    Object* stars2Row = MakeGroup(e, frame, "stars2Row", kCentre, {0, 380}, {600, 200});
    // The stars hang in a group inside the row group. The layout object gets the inner one, so it
    // can shift the stars while the row keeps its place.
    Object* stars2 = MakeGroup(e, stars2Row, "LCStars2", kCentre, {0, 101}, {600, 200});
    Object* filled2[3];
    BuildStars(e, stars2, "_2", filled2);
    lm->PanelHighScoreText =
        MakeLabel(e, frame, "PanelHighScoreText", kCentre, {0, 360}, {860, 70}, Theme::kFontBody);
    // Caption, battery and amount share this group, and the LevelManager gets both the group and
    // the amount, so the whole line can be switched at once.
    Object* earned = MakeGroup(e, frame, "BatteriesEarned", kCentre, {0, 230}, {700, 110});
    MakeLabel(e, earned, "batteriesEarnedCaption", kCentre, {-120, 0}, {420, 90}, Theme::kFontSmall,
              "Batteries earned:");
    MakeBattery(e, earned, "batteriesEarnedIcon", kCentre, {140, 0}, {80, 54});
    lm->BatteriesEarnedText = MakeLabel(e, earned, "BatteriesEarnedText", kCentre, {260, 0},
                                        {160, 90}, Theme::kFontHeading);
    lm->BatteriesEarned = earned;

    // The three buttons span -435 to -145, -135 to 135 and 145 to 435, filling the 900-wide group
    // with gaps of 10. A wider button needs its neighbours moved.
    Object* buttons = MakeGroup(e, frame, "LCbuttons2", kCentre, {0, 74}, {900, 140});
    MakeButton(e, buttons, "nextLevelButton", kCentre, {-290, 0}, {290, 140},
               GB_HUD_CALL(b.ui, UIManager, LoadNextArcadeLevel()), "Next");
    MakeButton(e, buttons, "lcRetryButton", kCentre, {0, 0}, {270, 140},
               GB_HUD_CALL(m, ArcadeSpecificMenuItems, Retry()), "Retry");
    MakeButton(e, buttons, "lcLevelSelectButton", kCentre, {290, 0}, {290, 140},
               GB_HUD_CALL(b.ui, UIManager, OpenLeaveRoundPanel(2)), "Levels");
    Button* bonus = MakeButton(e, frame, "bonusBatButton", kCentre, {0, -300}, {640, 140}, "",
                               nullptr, "Bonus Batteries");
    bonus->interactable = false;
    // Each cover is 648 x 148 over a button of 640 x 140, so it overlaps by 4 units on every side
    // and no edge shows through. The no-connection cover is made second and lies on top when both
    // are active.
    m->bonusBatButtonCover = MakePanel(e, bonus->object(), "bonusBatButtonCover", kCentre, {0, 0},
                                       {648, 148}, Theme::kButtonDisabled)
                                 ->object();
    m->bonusBatsNoConnectionCover = MakePanel(e, bonus->object(), "bonusBatsNoConnectionCover",
                                              kCentre, {0, 0}, {648, 148}, Theme::kOverlay)
                                        ->object();

    // First page: the score before and after the paddle multiplier, the stars and the best.
    Panel* page1 = MakePanel(e, frame, "levelCompletePanel1", kCentre, {0, 0}, {960, 1300},
                             Theme::kPanel.WithAlpha(1));
    // This page has the frame's full size and an alpha of 1. With a see-through panel colour the
    // second page would show behind the scores.
    Object* p1 = page1->object();
    m->levelCompletePanel1 = p1;
    Label* lcTitle = MakeLabel(e, p1, "LCTitle", kCentre, {0, 314}, {860, 140}, Theme::kFontTitle,
                               "Level Complete!");
    Object* scores = MakeGroup(e, p1, "LCscores", kCentre, {0, 68}, {860, 300});
    MakeLabel(e, scores, "arcOldScoreCaption", kCentre, {-200, 100}, {400, 80}, Theme::kFontSmall,
              "Score");
    // The score before and after the paddle bonus are separate labels. They go into the HUD
    // references, from which WireRoundManager hands them to the round manager.
    b.refs.ArcOldScore =
        MakeLabel(e, scores, "ArcOldScore", kCentre, {200, 100}, {400, 80}, Theme::kFontBody);
    MakeLabel(e, scores, "multiplierText", kCentre, {0, 20}, {800, 70}, Theme::kFontSmall,
              "Paddle bonus x{[Multiplier]}");
    MakeLabel(e, scores, "arcFinalScoreCaption", kCentre, {-200, -70}, {400, 90}, Theme::kFontBody,
              "Final Score");
    b.refs.ArcFinalScore =
        MakeLabel(e, scores, "ArcFinalScore", kCentre, {200, -70}, {400, 100}, Theme::kFontHeading);
    // Kept as an object and not as a label, since its text is fixed and only its visibility
    // depends on the result.
    lm->highScoreLC = MakeLabel(e, scores, "highScoreLC", kCentre, {0, -160}, {600, 60},
                                Theme::kFontSmall, "New High Score!")
                          ->object();
    Object* stars1Row = MakeGroup(e, p1, "stars1Row", kCentre, {0, -320}, {600, 200});
    Object* stars1 = MakeGroup(e, stars1Row, "LCStars1", kCentre, {0, 59}, {600, 200});
    Object* filled1[3];
    BuildStars(e, stars1, "", filled1);
    MakeButton(e, p1, "closeLCPanel1Button", kCentre, {0, -480}, kButtonSize,
               GB_HUD_CALL(m, ArcadeSpecificMenuItems, CloseCLPanel1()), "Continue");

    // Both pages show the same result, so each star exists twice. The plain fields are the first
    // page's stars and the _2 fields the second page's, from left to right. Code that awards a
    // star has to activate both.
    b.refs.cleared1 = filled1[0], b.refs.cleared2 = filled1[1], b.refs.cleared3 = filled1[2];
    b.refs.cleared1_2 = filled2[0], b.refs.cleared2_2 = filled2[1], b.refs.cleared3_2 = filled2[2];
    // The layout moves whole groups, so a part added to one of these pieces follows it without
    // being registered here.
    layout->LCTitle = lcTitle->object();
    layout->LCscores = scores;
    layout->LCStars1 = stars1;
    layout->LCStars2 = stars2;
    layout->LCbuttons2 = buttons;
    // Hides the cover and with it both pages. The parts inside keep their own active state for
    // when the panel is shown.
    Hidden(frame->parent());
}

}  // namespace

void BuildLevelHud(Engine& e, LevelHudRefs& refs) {
    // The result manager first: waking, it selects the current level for everything after it.
    refs.levelManager = e.Create("LevelManager")->Add<LevelManager>();
    // `b` carries the shared state through all the builders. Its `refs` is the caller's own
    // structure and not a copy: the layout assigned to `refs` below is read back as b.refs.layout.
    Build b{e, refs};
    MakeCommonControllers(b, "LevelCanvas");
    // Set before the panel builders run, because some of them are shared with the other modes and
    // take their arcade form from `b`.
    b.arcade = true;
    // The menus object must exist before any panel is built, since the panels bind their buttons
    // to it and store labels in its fields.
    b.menus = e.Create("ArcadeSpecificMenuItems")->Add<ArcadeSpecificMenuItems>();
    refs.menus = b.menus;
    refs.params = e.Create("ArcadeGlobalParaManager")->Add<ArcadeGlobalParaManager>();
    // Built before the elements it places, it wakes after them all the same (waking follows
    // the end of the scene build), so every reference below is set by then.
    refs.layout = e.Create("ArcadeUIPos")->Add<ArcadeUIPos>();

    // From here on the creation order is also the stacking order. The leave confirmation comes
    // after the start, game-over and level-complete panels whose buttons open it, so it appears
    // above them.
    BuildTopBar(b);
    BuildIndicators(b);
    BuildItemButtons(b);
    BuildGameOver(b);
    BuildLevelComplete(b, refs.levelManager);
    BuildStartPanel(b, refs.levelManager);
    BuildInstPanel(b,
                   "Break the rings with the ball. Hold a finger on the screen to turn "
                   "the paddles.");
    BuildItemWindows(b);
    BuildBatteryWindows(b);
    BuildHeartsWindows(b);
    BuildLeaveConfirm(b);
    BuildTutorial(b);
    BuildItemWon(b);
    // Has to stay last. It only creates the object that rearranges the HUD in landscape, and that
    // object finds the pieces by name, so they must all exist by the time it wakes.
    landscape::ArrangePlayHud(e);
}

// Copies the scene references into the round manager, once. Call it after the HUD is built: a
// later change to `refs` does not reach `gm`, and a reference the build left unset arrives unset.
// A new element the round manager should use needs a field on both sides and a line here.
void WireRoundManager(GM& gm, const LevelHudRefs& refs) {
    gm.scoreText = refs.scoreText;
    gm.highScoreText = refs.highScoreText;
    gm.UIScore = refs.UIScore;
    gm.cmHighScore = refs.cmHighScore;
    gm.cmGOScoreText = refs.cmGOScoreText;
    gm.cmGOText = refs.cmGOText;
    gm.ArcOldScore = refs.ArcOldScore;
    gm.ArcFinalScore = refs.ArcFinalScore;
    gm.BatteriesText = refs.BatteriesText;
    gm.LifeTimerText = refs.LifeTimerText;
    gm.gameOver = refs.gameOver;
    gm.levelComplete = refs.levelComplete;
    // The stars of both level-complete pages: the first three belong to the score page, the _2 set
    // to the page below it.
    gm.cleared1 = refs.cleared1;
    gm.cleared2 = refs.cleared2;
    gm.cleared3 = refs.cleared3;
    gm.cleared1_2 = refs.cleared1_2;
    gm.cleared2_2 = refs.cleared2_2;
    gm.cleared3_2 = refs.cleared3_2;
    gm.UIPaddle1 = refs.UIPaddle1;
    gm.UIPaddle2 = refs.UIPaddle2;
    gm.UIPaddle3 = refs.UIPaddle3;
    gm.heart1 = refs.heart1;
    gm.heart2 = refs.heart2;
    gm.heart3 = refs.heart3;
    gm.paddleFlash1 = refs.paddleFlash1;
    gm.paddleFlash2 = refs.paddleFlash2;
    gm.paddleFlash3 = refs.paddleFlash3;
}

}  // namespace gb
