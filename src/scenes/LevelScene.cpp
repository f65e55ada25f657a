// The arcade level scenes: the world from the level's file, then the interface, then the round
// manager wired to both.

#include "scenes/LevelScene.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "arcade/LevelData.h"
#include "arcade/LevelLoader.h"
#include "play/CameraManager.h"
#include "play/GM.h"
#include "rings/GameOverCover.h"
#include "rings/LifePaddleFlash.h"
#include "scenes/LevelHud.h"
#include "scenes/templates/Templates.h"
#include "state/DataManager.h"

namespace gb {

LevelFile GeneratedLayout(const Level& entry, const BallTuning& tuning) {
    LevelFile f;
    f.version = LevelFile::kVersion;
    f.area = entry.areaIndex;
    f.level = entry.levelIndex;
    f.ball = tuning;
    // A lights level also needs its light rings: they take the first (innermost) places.
    const int lights = entry.LightsGoal() ? entry.lightRings : 0;
    const int count = entry.rings + lights;
    // Smaller rings when there are many, so that they all fit inside the ring zone.
    const float radius = std::fmax(9.0f, 24.0f - static_cast<float>(count) * 0.3f);
    const float gap = 2 * radius + 14;  // a ball fits between neighbours
    int placed = 0;
    for (float d = 0; placed < count && d + radius <= LevelFile::kRingZone; d += gap) {
        const int capacity = d == 0 ? 1 : static_cast<int>(std::floor(2 * kPi * d / gap));
        const int here = std::min(capacity, count - placed);
        for (int i = 0; i < here; ++i) {
            const float a = 2 * kPi * (static_cast<float>(i) + 0.5f * (d > 0)) / here;
            RingSpec r;
            r.position = Vec2{std::sin(a), std::cos(a)} * d;
            r.radius = radius;
            if (static_cast<int>(f.rings.size()) < lights) r.kind = RingKind::Light;
            f.rings.push_back(r);
        }
        placed += here;
    }
    return f;
}

namespace {

constexpr int kFinaleBonusKind = 7;

LevelFile LoadLayout(const Level& entry) {
    const std::string dir = LevelLoader::DefaultDir();
    BallTuning tuning;
    std::string error;
    if (!LevelLoader::LoadTuning(dir + "/tuning.json", &tuning, &error))
        std::fprintf(stderr, "gyrebound: %s; using the built-in ball tuning\n", error.c_str());
    LevelFile file;
    if (LevelLoader::Load(dir, entry, &file, &error)) return file;
    std::fprintf(stderr, "gyrebound: %s; using a generated layout\n", error.c_str());
    return GeneratedLayout(entry, tuning);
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
    const LevelFile file = LoadLayout(entry);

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
