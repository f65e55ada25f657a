#pragma once
// Text parameter provider of the arcade level scenes: "Rings", "Multiplier", "Lives", "Area"
// and "Level" for the "{[Name]}" placeholders of localised texts. Listed with the text lookup
// while enabled.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Core.h"
#include "platform/l10n/ParameterProvider.h"

namespace gb {

class ArcadeGlobalParaManager : public Behaviour, public ParameterProvider {
public:
    float multiplier = 0;  ///< last "Multiplier" handed out
    int32_t area = 0;      ///< last "Area" handed out
    int32_t level = 0;     ///< last "Level" handed out

    GB_INSPECT(ArcadeGlobalParaManager, multiplier, area, level)

    /// Joins the text lookup's providers (once) and re-translates the texts on screen.
    void OnEnable() override;
    /// Leaves the providers.
    void OnDisable() override;
    /// Re-translates the texts on screen when a value it serves has changed, so that texts
    /// such as "{[Rings]}" follow the round.
    void Update() override;

    /// The parameter's value as text, or nullopt for a name this provider does not serve (or
    /// whose source is missing).
    std::optional<std::string> GetParameterValue(const std::string& ParamName) override;

private:
    std::optional<std::array<int32_t, 4>> seen_;  // rings, paddles, area, level last frame
};

}  // namespace gb
