/*
 * Reads the costs from the player record at the moment a text asks for them. Nothing here watches
 * for changes, so a new cost appears when the texts are next translated.
 */
#include "boot/TitleGlobalParaManager.h"

#include "platform/l10n/Localization.h"
#include "platform/l10n/TextFormat.h"
#include "state/DataManager.h"

namespace gb {

void TitleGlobalParaManager::OnEnable() {
    Localization::Instance().AddProvider(this);
}

void TitleGlobalParaManager::OnDisable() {
    Localization::Instance().RemoveProvider(this);
}

std::optional<std::string> TitleGlobalParaManager::GetParameterValue(const std::string& ParamName) {
    const DataManager* d = DataManager::data.get();
    if (!d) return std::nullopt;
    if (ParamName == "HeartCost") return FormatInt(d->heartCost);
    if (ParamName == "ItemCost") return FormatInt(d->itemCost);
    return std::nullopt;
}

}  // namespace gb
