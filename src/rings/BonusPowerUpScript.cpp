#include "rings/BonusPowerUpScript.h"

#include "arcade/LevelData.h"
#include "play/GM.h"
#include "play/SceneRefs.h"

namespace gb {

namespace {
const Level* Current() {
    return LevelData::instance ? LevelData::instance->currentLevel : nullptr;
}

int* ItemCounter(DataManager& d, int kind) {
    switch (kind) {
        case 2:
            return &d.bigPaddles;
        case 4:
            return &d.slowBalls;
        case 6:
            return &d.blockRings;
        case 7:
            return &d.extraBalls;
        case 8:
            return &d.magnets;
        case 9:
            return &d.paddleShots;
        default:
            return nullptr;
    }
}
}  // namespace

void BonusPowerUpScript::Awake() {
    Show(bonusPanel, false);
    PopUpPanel = false;
    validBonusLevel = false;
    oldStarRank = 0;
    const Level* level = Current();
    if (level && DataManager::data) {
        const int area = level->areaIndex - 1, lvl = level->levelIndex - 1;
        if (area >= 0 && area < DataManager::kAreaSlots && lvl >= 0 &&
            lvl < DataManager::kLevelSlots)
            oldStarRank =
                DataManager::data
                    ->ArcCompletionRank[static_cast<size_t>(area)][static_cast<size_t>(lvl)];
    }
    const std::pair<int, Ref<Object>*> pictures[] = {{2, &widePanel},   {4, &slowPanel},
                                                     {6, &blockPanel},  {7, &extraPanel},
                                                     {8, &magnetPanel}, {9, &shootPanel}};
    bool known = false;
    for (const auto& [kind, picture] : pictures) known = known || kind == bonusPowerUp;
    if (!known) return;
    for (const auto& [kind, picture] : pictures) Show(*picture, kind == bonusPowerUp);
}

void BonusPowerUpScript::Update() {
    const GM* gm = GM::instance.get();
    if (!gm || gm->bricksLeft > 0 || PopUpPanel || oldStarRank > 0) return;
    Show(bonusPanel, true);
    PopUpPanel = true;
    Grant();
}

void BonusPowerUpScript::Grant() {
    const Level* level = Current();
    if (level && level->areaIndex == 1 && level->levelIndex == 20 && oldStarRank <= 0)
        validBonusLevel = true;
    DataManager* d = DataManager::data.get();
    if (!validBonusLevel || !d) return;
    if (int* counter = ItemCounter(*d, bonusPowerUp)) {
        ++*counter;
        d->Save();
    }
    // Every granting clear also adds a barrier ring, saved on its own.
    ++d->blockRings;
    d->Save();
}

}  // namespace gb
