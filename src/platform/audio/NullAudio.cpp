#include "platform/audio/NullAudio.h"

#include <nlohmann/json.hpp>

namespace gb {

void to_json(nlohmann::json& j, const PlayRecord& r) {
    j = nlohmann::json{{"clip", r.clip}, {"volume", r.volume}, {"time", r.time}};
}

NullAudio::NullAudio(std::function<double()> clock) : clock_(std::move(clock)) {}

void NullAudio::PlayOneShot(const ClipRef& clip, float volumeScale) {
    if (!clip || clip->Empty()) return;
    // The scale is kept as asked (e.g. 1.3) so the record shows what the game requested.
    plays_.push_back({clip->Name(), volumeScale, clock_ ? clock_() : 0.0});
}

void NullAudio::SetMusicClip(ClipRef clip) {
    musicClip_ = std::move(clip);
    if (musicPlaying_) PlayMusic();
}

}  // namespace gb
