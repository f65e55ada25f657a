#pragma once
// Builders of the play scenes' interface: the canvas with every panel, label and button of the
// in-round display, the resource windows, the arcade menus and the level results, each object
// named after the field that refers to it and each button recording the call it makes.
//
// Use from a scene builder (objects wake in creation order once the builder returns):
//   LevelHudRefs hud;
//   BuildLevelHud(engine, hud);        // first: LevelManager selects the current level on waking
//   GM* gm = ...create the round manager...;
//   WireRoundManager(*gm, hud);        // the round manager's scene texts, panels and icons
// Building the interface before the round manager lets the round manager's own waking find
// LevelData's currentLevel and ArcadeSpecificMenuItems::instance already in place.

#include "platform/core/Engine.h"

namespace gb {

class ArcadeGlobalParaManager;
class ArcadeSpecificMenuItems;
class ArcadeUIPos;
class ChalUIPos;
class ChilUIPos;
class GM;
class Label;
class LevelManager;
class OpenRandomWindows;
class UIManager;

/// What the interface builders made: the controllers, and the round manager's scene objects.
struct LevelHudRefs {
    Object* canvas = nullptr;  ///< root of the interface (carries the Canvas)
    UIManager* uiManager = nullptr;
    OpenRandomWindows* windows = nullptr;
    // Arcade levels only (null in Chill and Challenge).
    LevelManager* levelManager = nullptr;
    ArcadeSpecificMenuItems* menus = nullptr;
    ArcadeUIPos* layout = nullptr;
    ArcadeGlobalParaManager* params = nullptr;
    // Per mode.
    ChilUIPos* chillLayout = nullptr;
    ChalUIPos* challengeLayout = nullptr;

    // The round manager's scene references (null where a mode has none).
    Label *scoreText = nullptr, *highScoreText = nullptr, *UIScore = nullptr,
          *cmHighScore = nullptr, *cmGOScoreText = nullptr, *cmGOText = nullptr,
          *ArcOldScore = nullptr, *ArcFinalScore = nullptr, *BatteriesText = nullptr,
          *LifeTimerText = nullptr;
    Object *gameOver = nullptr, *levelComplete = nullptr;
    Object *cleared1 = nullptr, *cleared2 = nullptr, *cleared3 = nullptr, *cleared1_2 = nullptr,
           *cleared2_2 = nullptr, *cleared3_2 = nullptr;
    Object *UIPaddle1 = nullptr, *UIPaddle2 = nullptr, *UIPaddle3 = nullptr;
    Object *heart1 = nullptr, *heart2 = nullptr, *heart3 = nullptr;
    Object *paddleFlash1 = nullptr, *paddleFlash2 = nullptr, *paddleFlash3 = nullptr;
};

/// The whole interface of an arcade level scene (7..206).
void BuildLevelHud(Engine& e, LevelHudRefs& refs);

/// The interface of Chill mode (scene 3) or Challenge mode (scene 4); other indices build the
/// Chill variant.
void BuildPlayHud(Engine& e, int sceneIndex, LevelHudRefs& refs);

/// Copies the scene references of `refs` into the round manager's fields.
void WireRoundManager(GM& gm, const LevelHudRefs& refs);

}  // namespace gb
