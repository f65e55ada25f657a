// The interface of Chill mode (scene 3) and Challenge mode (scene 4): the top bar with the
// mode's scores, the start (pause) panel with the Chill speed slider or the Challenge notes,
// the best-score reset, the Challenge game-over panel, the instruction panel and the shared
// windows.

#include "boot/SceneIndex.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "scenes/LandscapeLayout.h"
#include "scenes/PlayHudParts.h"
#include "ui/ChalUIPos.h"
#include "ui/ChilUIPos.h"
#include "ui/OpenRandomWindows.h"
#include "ui/UIManager.h"

namespace gb {

using namespace kit;
using namespace hudparts;

namespace {

// Two of these fit side by side at x -220 and 220 in the 960-wide pause frame: each is 420 wide,
// so 20 units stay free between them. A wider button needs new positions there.
constexpr Vec2 kButtonSize{420, 140};

/// The best-score reset confirmation; returns its text and confirm button.
std::pair<Object*, Object*> BuildResetConfirm(Build& b, int mode) {
    // MakeWindow hands back the inner frame. Content goes into the frame, while the controller
    // gets its parent, the whole window, to show or hide.
    Object* frame = MakeWindow(b.e, b.canvas, "confirmPanel", {880, 800});
    b.ui->confirmPanel = frame->parent();
    Label* text = MakeLabel(b.e, frame, "ResetText", kCentre, {0, 242}, {800, 200},
                            Theme::kFontBody, "Reset your best score?");
    // The calls text is written out per mode because GB_HUD_CALL turns its argument into text
    // literally and its lambda captures nothing, so it could not carry `mode`.
    Button* yes = MakeButton(b.e, frame, "ResetScoreButton", kCentre, {0, -175}, kButtonSize,
                             mode == 1 ? "UIManager.Reset(1)" : "UIManager.Reset(2)",
                             On(b.ui, [mode](UIManager& u) { u.Reset(mode); }), "Reset");
    MakeButton(b.e, frame, "resetCancelButton", kCentre, {0, -330}, kButtonSize,
               GB_HUD_CALL(b.ui, UIManager, ConfirmReset()), "Cancel");
    Hidden(frame->parent());
    return {text->object(), yes->object()};
}

}  // namespace

// MakeCommonControllers has to run first, since the later steps use the canvas and controllers it
// puts into `b`. No arcade layout or menus are set here, so the shared parts skip those
// assignments, and the mode's own layout is filled at the end from the objects collected on the
// way.
void BuildPlayHud(Engine& e, int sceneIndex, LevelHudRefs& refs) {
    // Any index other than the Challenge one is built as Chill.
    const bool challenge = sceneIndex == scene::kChallenge;
    Build b{e, refs};
    MakeCommonControllers(b, challenge ? "ChallengeCanvas" : "ChillCanvas");
    if (challenge)
        refs.challengeLayout = e.Create("ChalUIPos")->Add<ChalUIPos>();
    else
        refs.chillLayout = e.Create("ChilUIPos")->Add<ChilUIPos>();

    Object* score = BuildTopBar(b);
    // Stands on the canvas below the two bars, which together take the top 214 units (94 + 120).
    refs.UIScore =
        MakeLabel(e, b.canvas, "UIScore", kTop, {0, -330}, {600, 160}, Theme::kFontTitle);
    // A child of the score panel, so it moves along when that panel is moved. At 80 below the
    // middle of a 120-high panel, its centre lies 20 past the lower edge.
    if (challenge)
        refs.cmHighScore =
            MakeLabel(e, score, "cmHighScore", kCentre, {0, -80}, {600, 60}, Theme::kFontCaption);

    // Both stay null in Chill; only the Challenge layout below reads them.
    Object* goLabel = nullptr;
    Object* tryAgain = nullptr;
    if (challenge) {
        Object* frame = MakeWindow(e, b.canvas, "gameOver", {900, 1200});
        // Besides the controller, the round's builder uses this reference: BuildModeRound creates
        // a GameOverCover only when it is set.
        refs.gameOver = frame->parent();
        b.windows->GOPanel = frame->parent();
        Object* descrip = MakeGroup(e, frame, "GameOverDescrip", kCentre, {0, 242}, {820, 300});
        refs.cmGOText = MakeLabel(e, descrip, "cmGOText", kCentre, {0, 80}, {800, 130},
                                  Theme::kFontTitle, "GAME OVER");
        refs.cmGOScoreText =
            MakeLabel(e, descrip, "cmGOScoreText", kCentre, {0, -60}, {800, 90}, Theme::kFontBody);
        goLabel = descrip;
        tryAgain = MakeButton(e, frame, "TryAgainButton", kCentre, {0, -175}, kButtonSize,
                              GB_HUD_CALL(b.ui, UIManager, ChallengeReset()), "Try Again")
                       ->object();
        MakeButton(e, frame, "gameOverMenuButton", kCentre, {0, -490}, kButtonSize,
                   GB_HUD_CALL(b.ui, UIManager, OpenLeaveRoundPanel(1)), "Main Menu");
    }

    // Filled by BuildPauseFrame through reference parameters and needed again for the layout at
    // the end.
    Object *descrip = nullptr, *startFrame = nullptr;
    Object* frame = BuildPauseFrame(b, descrip, startFrame);
    MakeLabel(e, descrip, "modeTitle", kCentre, {0, 80}, {860, 120}, Theme::kFontTitle,
              challenge ? "Challenge" : "Chill");
    MakeLabel(e, descrip, "modeText", kCentre, {0, -60}, {860, 140}, Theme::kFontSmall,
              challenge ? "One paddle. How long can you last?"
                        : "No pressure: a lost ball costs nothing.");
    if (!challenge) {
        Object* speed = MakeGroup(e, frame, "zenSpeed", kCentre, {0, -230}, {860, 220});
        refs.uiManager->zenSpeedValue =
            MakeLabel(e, speed, "zenSpeedValue", kCentre, {0, 70}, {800, 80}, Theme::kFontBody);
        // On() makes handlers without an argument, but the slider passes its value, so the same
        // guard is made by hand: once the controller is gone, a change does nothing.
        Ref<UIManager> ui(b.ui);
        refs.uiManager->zenSlider =
            MakeSlider(e, speed, "zenSlider", kCentre, {0, -40}, {720, 120}, 0, 4, [ui](float v) {
                if (ui) ui->getZenSpeed(v);
            });
        // Positions between the five names are kept as they are (2.7 is stored as 2.7).
        refs.uiManager->zenSlider->wholeNumbers = false;
    }
    MakeButton(e, frame, "mainMenuButton", kCentre, {-220, -545}, kButtonSize,
               GB_HUD_CALL(b.ui, UIManager, OpenLeaveRoundPanelMM()), "Main Menu");
    MakeButton(e, frame, "resetScoreOpenButton", kCentre, {220, -545}, kButtonSize,
               GB_HUD_CALL(b.ui, UIManager, ConfirmReset()), "Reset Score");

    Label* inst = BuildInstPanel(b, challenge ? "One paddle, one ball: keep it in play as long "
                                                "as you can."
                                              : "Turn the paddles and keep the ball bouncing. "
                                                "Your score carries over.");
    // The mode number goes on to UIManager::Reset and picks whose score is cleared: 1 for Chill, 2
    // for Challenge.
    auto [resetText, resetButton] = BuildResetConfirm(b, challenge ? 2 : 1);
    BuildBatteryWindows(b);
    BuildLeaveConfirm(b);

    // Filled only now because the fields come from nearly every step above. A new movable piece
    // must be handed over here as well as built.
    if (ChalUIPos* l = refs.challengeLayout) {
        // BuildTopBar returns only the score panel, so the lives panel is reached as the parent of
        // a heart. Hearts must therefore stay direct children of it.
        l->livesPanel = refs.heart1->parent();
        l->scorePanel = score;
        l->modeDescrip = descrip;
        l->startButtonFrame = startFrame;
        l->GameOverDescrip = goLabel;
        l->TryAgainButton = tryAgain;
        l->ResetText = resetText;
        l->ResetScoreButton = resetButton;
        l->InstText = inst->object();
    }
    if (ChilUIPos* l = refs.chillLayout) {
        l->livesPanel = refs.heart1->parent();
        l->scorePanel = score;
        l->modeDescrip = descrip;
        l->startButtonFrame = startFrame;
        l->ResetText = resetText;
        l->ResetScoreButton = resetButton;
        l->InstText = inst->object();
    }
    // Takes no references, only the engine, so it comes last, when the whole interface exists.
    landscape::ArrangePlayHud(e);
}

}  // namespace gb
