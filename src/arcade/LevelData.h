#pragma once
// The level catalogue: the 200 arcade levels in order, and the level of the active level scene.
// One long-lived object, reached through `instance`.

#include <vector>

#include "arcade/Level.h"
#include "platform/core/Core.h"

namespace gb {

class LevelData : public Single<LevelData> {
public:
    static constexpr int kLevelCount = 200;

    /// Area 1 levels 1..20, then area 2, ...: index = (area - 1) * 20 + (level - 1).
    std::vector<Level> LevelList;
    /// The active level scene's entry in LevelList (not a copy); null before the first level.
    Level* currentLevel = nullptr;
    int currentLevelIndex = 0;

    const char* TypeName() const override { return "LevelData"; }
    /// The list size, currentLevelIndex and every field of currentLevel.
    void Inspect(nlohmann::json& out) const override;

    /// First frame: the first catalogue becomes `instance` and survives scene changes.
    void Start() override;
    /// Empties LevelList and appends the 200 catalogue levels.
    void InitLevelData();
    /// Selects the level of the active scene (build index - arcadeStartLevel - 1). Outside a level
    /// scene, or before the list is filled, reports the fault, selects nothing and returns false.
    bool Setup();
};

}  // namespace gb
