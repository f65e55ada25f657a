/*
 * Paints one area button from the stored record: Start writes the name and closes the locks, then
 * Update refreshes the stars and opens the locks each frame.
 */
#include "arcade/AreaButtonStuff.h"

#include "platform/l10n/Localization.h"
#include "platform/l10n/TextFormat.h"
#include "state/DataManager.h"
#include "ui/HudAccess.h"

namespace gb {

using namespace hud;

bool AreaButtonStuff::FinaleDone() {
    // Both indexes count from 0, so [0][19] is level 1-20.
    return DataManager::data && DataManager::data->ArcCompletionRank[0][19] > 0;
}

void AreaButtonStuff::Start() {
    if (areaIndex == 1) {
        Hide(LockPanel);
        Hide(lockPanel2);
    } else {
        Show(LockPanel);
        if (!FinaleDone()) Show(lockPanel2);
    }
    SetText(areaText, Localize("Area") + " " + FormatInt(areaIndex));
}

void AreaButtonStuff::Update() {
    const DataManager* d = DataManager::data.get();
    if (!d) return;
    if (areaIndex >= 1 && areaIndex <= DataManager::kAreaSlots)
        SetText(StarCount, FormatInt(d->AreaStars[static_cast<size_t>(areaIndex - 1)]) + "/60");
    // Area 1 stops here, as Start has already hidden both its locks.
    if (areaIndex < 2) return;
    if (d->lastArea < areaIndex) {
        Show(LockPanel);
    } else {
        Hide(LockPanel);
        if (FinaleDone()) Hide(lockPanel2);
    }
}

}  // namespace gb
