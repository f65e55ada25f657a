// Challenge mode (scene 4): one paddle, one ball and a high score. The arena is tense: a hot
// magenta rim and a spiked decoration turning in the middle. Once level 1-20 is finished a game
// over can drop an item; the pause and game-over panels show the drop rate and the video
// boost, and windows explain the rate and announce a won item.

#include "boot/SceneIndex.h"
#include "platform/render/ShapeSprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "play/CMRotateMiddle.h"
#include "play/CMSpecificMenues.h"
#include "scenes/ModeScene.h"
#include "scenes/PlayHudParts.h"
#include "scenes/Scenes.h"
#include "scenes/templates/Templates.h"
#include "ui/ChalUIPos.h"
#include "ui/UIManager.h"

namespace gb {

using namespace kit;
using namespace hudparts;

namespace {

// The rim colour also tints the centre piece, at a lower alpha, so a change here recolours both.
constexpr Color kChallengeRim = Color::Rgb(0xff3d7f, 0.95f);
constexpr Color kChallengeFloor = Color::Rgb(0x2a0818, 0.5f);
constexpr Vec2 kButtonSize{420, 140};

// Builds the turning decoration from fixed shapes. Only CMRotateMiddle moves it, by turning the
// whole object, so the shapes are never rebuilt.
void BuildCentrePiece(Engine& e) {
    Object* middle = e.Create("challengeMiddle");
    middle->localPosition = Vec3(arena::kCentre, 18);
    auto* look = middle->Add<ShapeSprite>();
    look->blend = BlendMode::Additive;
    const Color spike = kChallengeRim.WithAlpha(0.35f);
    // Two triangles of the same size, turned 60 degrees apart (90 and 30), make a six-pointed
    // star. Only the first one glows, so the glow is not doubled.
    look->Add(VectorShape::Polygon(3, 46, spike, 90).WithGlow(8, 0.4f));
    look->Add(VectorShape::Polygon(3, 46, spike, 30));
    // Three arcs of 70 degrees start 120 degrees apart: 0 to 70, 120 to 190 and 240 to 310. The
    // 50-degree gaps make the turning visible.
    for (int i = 0; i < 3; ++i)
        look->Add(VectorShape::Arc(120, 4, 120.0f * i, 120.0f * i + 70, spike).WithGlow(6, 0.3f));
    middle->Add<CMRotateMiddle>()->rotateSpeed = 24;
}

// Finds the frame inside a window's cover by the name MakeWindow gives it: the cover "gameOver"
// holds "gameOverFrame". A null window gives null, so the caller can test the result alone.
Object* FrameOf(Object* window) {
    return window ? window->FindChild(window->name + "Frame") : nullptr;
}

/// The video offer: its button, the no-connection cover and the boost counter beside it.
Object* BuildVideoOffer(Engine& e, CMSpecificMenues* m, Object* parent, const std::string& name,
                        Vec2 at, Ref<Object>& cover, Ref<Object>& counter, Ref<Label>& count) {
    // The pause and game-over panels each get their own copy of this offer. The last three
    // parameters are therefore references to the fields of `m` that belong to the panel being
    // built.
    Object* offer = MakeGroup(e, parent, name, kCentre, at, {860, 90});
    MakeButton(e, offer, name + "Button", kCentre, {-80, 0}, {600, 84},
               GB_HUD_CALL(m, CMSpecificMenues, StartRewardedVideoAdBoost()),
               "Watch a video: Ad Boost");
    // Made after the button and 8 units larger each way (608 x 92 over 600 x 84), the cover hides
    // the button completely and takes its presses while it is shown.
    Panel* none = MakePanel(e, offer, name + "NoConnection", kCentre, {-80, 0}, {608, 92},
                            Theme::kButtonDisabled);
    MakeLabel(e, none->object(), name + "NoConnectionText", kCentre, {0, 0}, {580, 80},
              Theme::kFontCaption, "No video right now");
    cover = Ref<Object>(none->object());
    // The counter spans x 235 to 425 and the cover ends at 224, so the two stay clear of each
    // other inside the 860-wide group.
    Panel* boost =
        MakePanel(e, offer, name + "BoostCount", kCentre, {330, 0}, {190, 84}, Theme::kPanel);
    count = Ref<Label>(MakeLabel(e, boost->object(), name + "BoostText", kCentre, {0, 0}, {180, 76},
                                 Theme::kFontCaption));
    counter = Ref<Object>(boost->object());
    return offer;
}

/// The drop-rate line in its ×4 frame with an info button.
Object* BuildRateLine(Engine& e, CMSpecificMenues* m, Object* parent, const std::string& name,
                      Vec2 at, Ref<Object>& frame, Ref<Label>& line) {
    Object* group = MakeGroup(e, parent, name, kCentre, at, {860, 80});
    Image* border = MakeShape(e, group, name + "Frame", kCentre, {-50, 0}, {700, 76},
                              Image::Shape::Rounded, Theme::kWarn.WithAlpha(0.25f));
    frame = Ref<Object>(border->object());
    // The text is a sibling of the frame, not its child, so hiding the frame leaves the rate
    // readable. It is made after the frame and so lies on top of it.
    line = Ref<Label>(
        MakeLabel(e, group, name + "Text", kCentre, {-50, 0}, {680, 70}, Theme::kFontCaption));
    line->color = Theme::kWarn;
    // The key is empty because "?" is not a lookup key. Giving a caption name still makes
    // MakeButton create the label, which CaptionOf then finds and SetText fills with the literal
    // sign.
    Button* info =
        MakeButton(e, group, name + "Info", kCentre, {370, 0}, {90, 76},
                   GB_HUD_CALL(m, CMSpecificMenues, OpenRatePanel()), "", name + "InfoText");
    CaptionOf(info)->SetText("?");
    return group;
}

// Adds the item and video parts to panels that BuildModeRound has already built, so `hud` must be
// filled first. If the canvas or one of the three frames is missing, it stops right after creating
// the controller, and no extra window is made.
void BuildExtras(Engine& e, LevelHudRefs& hud) {
    CMSpecificMenues* m = e.Create("CMSpecificMenues")->Add<CMSpecificMenues>();
    Object* canvas = hud.canvas;
    Object* pause = FrameOf(hud.uiManager ? hud.uiManager->pausePanel.get() : nullptr);
    Object* over = FrameOf(hud.gameOver);
    Object* inst = FrameOf(hud.uiManager ? hud.uiManager->instPanel.get() : nullptr);
    if (!canvas || !pause || !over || !inst) return;

    // The three rows under the pause content are stacked without overlap: the notice covers y -160
    // to -100, the rate line -240 to -160 and the video offer -340 to -250.
    Label* notice = MakeLabel(e, pause, "itemText", kCentre, {0, -130}, {860, 60},
                              Theme::kFontCaption, "A game over can drop an item!");
    m->itemText = Ref<Object>(notice->object());
    m->infoButtonPause = Ref<Object>(BuildRateLine(e, m, pause, "infoButtonPause", {0, -200},
                                                   m->permaBoostFrame, m->dropRatePause));
    m->videoAdTextwButtonPause = Ref<Object>(
        BuildVideoOffer(e, m, pause, "videoAdTextwButtonPause", {0, -295}, m->noConnectionFrame,
                        m->adBoostCountPanelPause, m->adBoostCountDownPause));

    // The same two rows again for the game-over panel, bound to the GO fields, so each panel's
    // state is shown and hidden on its own.
    m->infoButtonGO = Ref<Object>(
        BuildRateLine(e, m, over, "infoButtonGO", {0, 60}, m->permaBoostFrameGO, m->dropRateGO));
    m->videoAdTextwButtonGO = Ref<Object>(
        BuildVideoOffer(e, m, over, "videoAdTextwButtonGO", {0, -45}, m->noConnectionFrameGO,
                        m->adBoostCountPanelGO, m->adBoostCountDownGO));

    // The button sits in a group of its own because the group is what ChalUIPos receives below as
    // instItemText, and moving it carries the button along.
    Object* instItem = MakeGroup(e, inst, "instItemText", kCentre, {0, -180}, {860, 80});
    // The drop-rate line takes the room above the panel's close button, which moves down.
    for (Object* c : inst->children())
        if (c->name == "instCloseButton") c->Get<UIElement>()->anchoredPosition.y = -300;
    m->infoButtonInst = Ref<Object>(
        MakeButton(e, instItem, "infoButtonInst", kCentre, {0, 0}, {700, 76},
                   GB_HUD_CALL(m, CMSpecificMenues, OpenRatePanel()), "Item drops: how they work")
            ->object());

    // MakeWindow returns the frame, but the field keeps its parent, the dimming cover. Switching
    // only the frame would leave the screen dimmed and its presses blocked. The other windows
    // below do the same.
    Object* rate = MakeWindow(e, canvas, "ratePanel", {900, 900});
    m->ratePanel = Ref<Object>(rate->parent());
    MakeLabel(e, rate, "rateTitle", kTop, {0, -100}, {800, 110}, Theme::kFontHeading, "Item Drops");
    // The scores 5 and 25 are plain words in this text and are not read from the drop rules, so a
    // change of those rules needs a change here too.
    Label* rateText =
        MakeLabel(e, rate, "rateInstructionText", kCentre, {0, 140}, {800, 400}, Theme::kFontSmall,
                  "Every game over can drop an item. From a score of 5 the chance "
                  "grows with every point, and from 25 an item is certain.");
    MakeButton(e, rate, "ratePanelCloseButton", kCentre, {0, -300}, kButtonSize,
               GB_HUD_CALL(m, CMSpecificMenues, CloseRatePanel()), "Close");

    Object* won = MakeWindow(e, canvas, "showItemWonPanel", {880, 900});
    m->showItemWonPanel = Ref<Object>(won->parent());
    MakeLabel(e, won, "itemWonTitle", kTop, {0, -100}, {800, 110}, Theme::kFontHeading,
              "Item Won!");
    // Pairs each effect kind with the field that holds its icon. The kinds must be ones
    // MakeItemPicture knows, since another number would give the dim "no item" picture.
    const struct {
        int kind;
        Ref<Object> CMSpecificMenues::*icon;
        const char* name;
    } icons[] = {{4, &CMSpecificMenues::SlowBallIcon, "SlowBallIcon"},
                 {2, &CMSpecificMenues::BigPaddleIcon, "BigPaddleIcon"},
                 {6, &CMSpecificMenues::BlockerRingIcon, "BlockerRingIcon"},
                 {7, &CMSpecificMenues::ExtraBallsIcon, "ExtraBallsIcon"},
                 {8, &CMSpecificMenues::MagnetIcon, "MagnetIcon"},
                 {9, &CMSpecificMenues::ShootIcon, "ShootIcon"}};
    // All six pictures are built at the same spot, so the panel reads properly only with a single
    // one active.
    for (const auto& icon : icons)
        m->*icon.icon = Ref<Object>(
            MakeItemPicture(e, won, icon.name, icon.kind, kCentre, {0, 120}, {160, 140})->object());
    // Created without text, because the words depend on the item that was won.
    m->ItemText =
        Ref<Label>(MakeLabel(e, won, "ItemText", kCentre, {0, -20}, {800, 100}, Theme::kFontBody));
    Label* confirm = MakeLabel(e, won, "itemConfirmText", kCentre, {0, -225}, {800, 80},
                               Theme::kFontSmall, "It is waiting in your inventory.");
    MakeButton(e, won, "itemWonCloseButton", kCentre, {0, -340}, kButtonSize,
               GB_HUD_CALL(m, CMSpecificMenues, CloseItemWonPanel()), "Close");

    // The 10 game overs are written into the text as well, so the sentence has to follow the
    // length of the boost.
    Object* watched = MakeWindow(e, canvas, "watchedVideoPanel", {860, 700});
    m->watchedVideoPanel = Ref<Object>(watched->parent());
    MakeLabel(e, watched, "watchedVideoText", kCentre, {0, 100}, {780, 300}, Theme::kFontBody,
              "Thanks for watching! Your Ad Boost runs for the next 10 game overs.");
    MakeButton(e, watched, "watchedVideoCloseButton", kCentre, {0, -220}, kButtonSize,
               GB_HUD_CALL(m, CMSpecificMenues, CloseAdPanel()), "Close");
    // Elements are built active, so without this the window would cover the scene from its first
    // frame.
    Hidden(watched->parent());

    Object* fail = MakeWindow(e, canvas, "adFailPanel", {860, 640});
    m->adFailPanel = Ref<Object>(fail->parent());
    MakeLabel(e, fail, "adFailText", kCentre, {0, 90}, {760, 220}, Theme::kFontBody,
              "The video could not be shown. Please try again later.");
    MakeButton(e, fail, "adFailCloseButton", kCentre, {0, -190}, kButtonSize,
               GB_HUD_CALL(m, CMSpecificMenues, CloseAdFailPanel()), "Close");
    Hidden(fail->parent());

    // The layout object is optional. When there is one, it gets the three pieces it may have to
    // shift. They are handed over last because they come from three different windows built above.
    if (ChalUIPos* layout = hud.challengeLayout) {
        layout->instItemText = Ref<Object>(instItem);
        layout->itemConfirmText = Ref<Object>(confirm->object());
        layout->rateInstructionText = Ref<Object>(rateText->object());
    }
}

}  // namespace

// The order matters: the arena and its decoration come first, then BuildModeRound fills `hud`, and
// only then can BuildExtras hang its parts on the finished panels.
void BuildChallengeScene(Engine& e) {
    BuildModeArena(e, kChallengeRim, kChallengeFloor);
    BuildCentrePiece(e);
    LevelHudRefs hud;
    BuildModeRound(e, scene::kChallenge, hud);
    BuildExtras(e, hud);
}

}  // namespace gb
