#pragma once
// The game's eleven sound effects, each a short recipe of tones, noise and filters. They share
// one palette (bright pulse and saw tones on an A tonal centre, quick plucky envelopes) so they
// sound like one game, and differ in pitch contour so each stays recognisable when quiet.

#include <array>
#include <optional>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace gb {

class EffectRecipes {
public:
    /// The effect clip names, as the sound manager's clip fields are called.
    static constexpr std::array<std::string_view, 11> kNames = {
        "noBreakHitClip", "breakHitClip",  "shootClip",    "buttonClip",
        "clearedClip",    "gameWinClip",   "gameLoseClip", "pointUpClip",
        "powerUpClip",    "powerDownClip", "deadBallClip"};

    /// Synthesises the named effect (mono); nullopt for a name not in kNames.
    static std::optional<AudioClip> Make(std::string_view name);
};

}  // namespace gb
