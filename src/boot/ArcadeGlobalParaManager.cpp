/*
 * Serves round values to localised texts and watches them for changes. Update compares a snapshot
 * with last frame's and asks for a new translation only when they differ; GetParameterValue then
 * reads the live objects again, not the snapshot.
 */
#include "boot/ArcadeGlobalParaManager.h"

#include "arcade/LevelData.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextFormat.h"
#include "play/GM.h"

namespace gb {

void ArcadeGlobalParaManager::OnEnable() {
    Localization::Instance().AddProvider(this);
}

void ArcadeGlobalParaManager::OnDisable() {
    Localization::Instance().RemoveProvider(this);
}

void ArcadeGlobalParaManager::Update() {
    GM* gm = GM::instance.get();
    const Level* current = LevelData::instance ? LevelData::instance->currentLevel : nullptr;
    // A missing source counts as zeros here, although GetParameterValue returns nullopt for it.
    std::array<int32_t, 4> now{gm ? gm->bricksLeft : 0, gm ? gm->paddlesLeft : 0,
                               current ? current->areaIndex : 0, current ? current->levelIndex : 0};
    // seen_ starts empty, so the first Update always re-translates.
    if (seen_ && *seen_ == now) return;
    seen_ = now;
    Localization::Instance().RetranslateParameters();
}

std::optional<std::string> ArcadeGlobalParaManager::GetParameterValue(
    const std::string& ParamName) {
    GM* gm = GM::instance.get();
    const Level* current = LevelData::instance ? LevelData::instance->currentLevel : nullptr;
    if (ParamName == "Rings" && gm) return FormatInt(gm->bricksLeft);
    if (ParamName == "Multiplier" && gm) {
        // One paddle gives 1, three give 2. As it depends on paddlesLeft alone, the snapshot needs
        // no entry for it.
        multiplier = 0.5f + 0.5f * static_cast<float>(gm->paddlesLeft);
        return FormatFloat(multiplier);
    }
    if (ParamName == "Lives" && gm) return FormatInt(gm->paddlesLeft);
    if (ParamName == "Area" && current) {
        area = current->areaIndex;
        return FormatInt(area);
    }
    if (ParamName == "Level" && current) {
        level = current->levelIndex;
        return FormatInt(level);
    }
    return std::nullopt;
}

}  // namespace gb
