#pragma once
// Every clip the game plays, synthesised at start-up: the eleven effects by their clip-field
// names and the music loop.

#include <map>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace gb {

class SoundBank {
public:
    static constexpr std::string_view kMusicName = "musicLoop";

    /// Synthesises all clips (the effects and the music voices on worker threads).
    static SoundBank Generate();

    /// The clip of that name, or null if there is none.
    ClipRef Find(std::string_view name) const;
    const std::map<std::string, ClipRef, std::less<>>& All() const { return clips_; }

private:
    std::map<std::string, ClipRef, std::less<>> clips_;
};

}  // namespace gb
