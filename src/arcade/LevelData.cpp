#include "arcade/LevelData.h"

#include <cstdio>

#include "arcade/LevelCatalogue.h"
#include "state/DataManager.h"

namespace gb {

void LevelData::Start() {
    // The catalogue claims its place on its first frame, as the level scenes expect; a later
    // copy still fills its own list before it goes.
    if (ClaimInstance()) object()->keepAcrossScenes = true;
    InitLevelData();
}

void LevelData::InitLevelData() {
    LevelList = LevelCatalogue();
    // The list was rebuilt: keep pointing at the same entry rather than at freed memory.
    if (currentLevel) currentLevel = &LevelList[static_cast<size_t>(currentLevelIndex)];
}

bool LevelData::Setup() {
    const int start = DataManager::data ? DataManager::data->arcadeStartLevel : 6;
    const int index = engine().activeScene() - start - 1;
    if (index < 0 || index >= static_cast<int>(LevelList.size())) {
        std::fprintf(stderr,
                     "gyrebound: LevelData.Setup: scene %d has no level (index %d of %zu)\n",
                     engine().activeScene(), index, LevelList.size());
        return false;
    }
    currentLevelIndex = index;
    currentLevel = &LevelList[static_cast<size_t>(index)];
    return true;
}

void LevelData::Inspect(nlohmann::json& out) const {
    out["LevelList"] = LevelList.size();
    out["currentLevelIndex"] = currentLevelIndex;
    out["currentLevel"] = currentLevel ? nlohmann::json(*currentLevel) : nlohmann::json();
}

}  // namespace gb
