#pragma once
// Text parameter provider of the title screen: "HeartCost" and "ItemCost" for the "{[Name]}"
// placeholders of localised texts. Listed with the text lookup while enabled.

#include <optional>
#include <string>

#include "platform/core/Core.h"
#include "platform/l10n/ParameterProvider.h"

namespace gb {

class TitleGlobalParaManager : public Behaviour, public ParameterProvider {
public:
    GB_TYPENAME(TitleGlobalParaManager)

    /// Joins the text lookup's providers (once) and re-translates the texts on screen.
    void OnEnable() override;
    /// Leaves the providers.
    void OnDisable() override;

    /// The player record's heartCost or itemCost as text; nullopt for any other name (or with no
    /// player record).
    std::optional<std::string> GetParameterValue(const std::string& ParamName) override;
};

}  // namespace gb
