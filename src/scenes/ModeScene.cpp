#include "scenes/ModeScene.h"

#include <string>

#include "arcade/LevelLoader.h"
#include "platform/core/Services.h"
#include "platform/render/ShapeSprite.h"
#include "play/CameraManager.h"
#include "play/GM.h"
#include "rings/GameOverCover.h"
#include "scenes/templates/Templates.h"

namespace gb {

namespace {
// Unreadable tuning is missing game data: the game stops with the reason.
BallTuning ModeTuning(Engine& e) {
    BallTuning tuning;
    std::string error;
    if (!LevelLoader::LoadTuning(LevelLoader::Dir() + "/tuning.json", &tuning, &error)) {
        ReportFault(error);
        e.Quit();
    }
    return tuning;
}
}  // namespace

void BuildModeArena(Engine& e, Color rim, Color floor) {
    e.Create("CameraManager")->Add<CameraManager>();
    LevelFile empty;
    empty.version = LevelFile::kVersion;
    BuildArena(e, empty);
    // The mode's own colours over the common arena, still behind the ball and paddles.
    Object* tint = e.Create("arenaTint");
    tint->localPosition = Vec3(arena::kCentre, 19);
    auto* look = tint->Add<ShapeSprite>();
    look->Add(VectorShape::Circle(LevelFile::kArenaRadius - 2, floor));
    look->Add(VectorShape::Annulus(LevelFile::kArenaRadius - 3, LevelFile::kArenaRadius, rim)
                  .WithGlow(14, 0.5f));
}

GM* BuildModeRound(Engine& e, int sceneIndex, LevelHudRefs& hud) {
    BuildPlayHud(e, sceneIndex, hud);
    Object* round = e.Create("GM");
    round->localPosition = Vec3(arena::kCentre, 0);
    GM* gm = round->Add<GM>();
    gm->paddle = PaddleAssemblyTemplate();
    gm->ball = BallTemplate(ModeTuning(e));
    gm->normalPaddleEx = NormalPaddlePiecesTemplate();
    gm->paddleExtentions = WidePaddlePiecesTemplate();
    gm->deathParticles = DeathBurstTemplate();
    gm->winParticles = WinBurstTemplate();
    gm->fingerParticles = TouchHintTemplate();
    WireRoundManager(*gm, hud);
    // The game-over window is what covers the arena once the round is over.
    if (hud.gameOver) e.Create("GameOverCover")->Add<GameOverCover>()->gOCover = hud.gameOver;
    return gm;
}

}  // namespace gb
