// The arcade level scenes: the world from the level's file, then the interface, then the round
// manager wired to both.

#include "scenes/LevelScene.h"

#include <cstdio>
#include <map>

#include "arcade/LevelData.h"
#include "arcade/LevelLoader.h"
#include "platform/core/Services.h"
#include "play/CameraManager.h"
#include "play/GM.h"
#include "rings/GameOverCover.h"
#include "rings/LifePaddleFlash.h"
#include "scenes/LevelHud.h"
#include "scenes/templates/Templates.h"
#include "state/DataManager.h"

namespace gb {

namespace {

constexpr int kFinaleBonusKind = 7;

// A level without a readable, accepted file cannot be played: the game stops with the reason.
bool LoadLayout(const Level& entry, LevelFile* file) {
    std::string error;
    if (LevelLoader::Load(LevelLoader::Dir(), entry, file, &error)) return true;
    ReportFault(error);
    return false;
}

void BuildRings(Engine& e, const LevelFile& file) {
    std::map<std::string, Object*> pivots;
    for (const RingGroup& g : file.groups)
        pivots[g.name] = BuildRingGroup(e, g, arena::kCentre + g.position);
    auto group = [&](const std::string& name) -> Object* {
        auto it = pivots.find(name);
        return it == pivots.end() ? nullptr : it->second;
    };
    for (const RingSpec& r : file.rings) {
        Object* parent = r.group.empty() ? nullptr : group(r.group);
        BuildRing(e, r, arena::kCentre + r.position, parent, group);
    }
}

// The lost-paddle marks of the display blink by the round manager's flashtime.
void AddPaddleFlashes(const LevelHudRefs& hud) {
    for (Object* mark : {hud.paddleFlash1, hud.paddleFlash2, hud.paddleFlash3})
        if (mark) mark->Add<LifePaddleFlash>();
}

}  // namespace

void BuildLevelScene(Engine& e, int buildIndex) {
    LevelData* catalogue = LevelData::instance.get();
    const int start = DataManager::data ? DataManager::data->arcadeStartLevel : 6;
    const int index = buildIndex - start - 1;
    if (!catalogue || index < 0 || index >= static_cast<int>(catalogue->LevelList.size())) {
        std::fprintf(stderr, "gyrebound: scene %d: the level catalogue has no entry for it\n",
                     buildIndex);
        return;
    }
    catalogue->Setup();
    const Level& entry = catalogue->LevelList[static_cast<size_t>(index)];
    LevelFile file;
    if (!LoadLayout(entry, &file)) {
        e.Quit();
        return;
    }

    e.Create("CameraManager")->Add<CameraManager>();
    BuildArena(e, file);
    BuildRings(e, file);

    LevelHudRefs hud;
    BuildLevelHud(e, hud);

    Object* round = e.Create("GM");
    round->localPosition = Vec3(arena::kCentre, 0);
    GM* gm = round->Add<GM>();
    gm->paddle = PaddleAssemblyTemplate();
    gm->ball = BallTemplate(file.ball);
    gm->normalPaddleEx = NormalPaddlePiecesTemplate();
    gm->paddleExtentions = WidePaddlePiecesTemplate();
    gm->deathParticles = DeathBurstTemplate();
    gm->winParticles = WinBurstTemplate();
    gm->fingerParticles = TouchHintTemplate();
    gm->shotSpawn = ShotSpawnTemplate();
    gm->shot = ShotTemplate();
    const RingKit& kit = RingKit::Default();
    gm->scoreSpawnItem2 = kit.scoreSpawnItem2;
    gm->scoreSpawnItem3 = kit.scoreSpawnItem3;
    gm->scoreSpawnItem4 = kit.scoreSpawnItem4;
    gm->blockerRing = BuildBarrierRing(e, arena::kCentre);
    WireRoundManager(*gm, hud);
    // The game-over window is what covers the arena once the round is over.
    if (hud.gameOver) e.Create("GameOverCover")->Add<GameOverCover>()->gOCover = hud.gameOver;
    AddPaddleFlashes(hud);
    // The finale's first clear grants a Multi-Ball and a Barrier Ring.
    if (entry.areaIndex == 1 && entry.levelIndex == 20 && hud.canvas)
        BuildBonusPanel(e, hud.canvas, kFinaleBonusKind);
}

}  // namespace gb
