/*
 * Draws one level button from the stored ranks: Start closes the lock, then Update opens it and
 * sets the marks.
 */
#include "arcade/LevelButtonIndicators.h"

#include "state/DataManager.h"
#include "ui/HudAccess.h"

namespace gb {

using namespace hud;

void LevelButtonIndicators::Start() {
    Show(LockPanel);
}

void LevelButtonIndicators::Update() {
    const DataManager* d = DataManager::data.get();
    const bool inRange = areaIndex >= 1 && areaIndex <= DataManager::kAreaSlots &&
                         levelIndex >= 1 && levelIndex <= DataManager::kLevelSlots;
    if (!d || !inRange) return;
    const auto& ranks = d->ArcCompletionRank[static_cast<size_t>(areaIndex - 1)];
    // The predecessor's slot is levelIndex - 2; testing level 1 first keeps that index from
    // falling below 0.
    if (levelIndex == 1 || ranks[static_cast<size_t>(levelIndex - 2)] > 0) Hide(LockPanel);
    const int r = ranks[static_cast<size_t>(levelIndex - 1)];
    SetShown(cleared1, r >= 1 && r <= 3);
    SetShown(cleared2, r == 2 || r == 3);
    SetShown(cleared3, r == 3);
}

}  // namespace gb
