#pragma once
// Headless audio for the simulator and tests: plays nothing, records every one-shot with the
// game time it was asked for, and keeps the music source's state.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace gb {

/// One recorded one-shot: the clip's name, the volume scale asked for, the game time.
struct PlayRecord {
    std::string clip;
    float volume = 1;
    double time = 0;
    bool operator==(const PlayRecord&) const = default;
};

/// {"clip": ..., "volume": ..., "time": ...}
void to_json(nlohmann::json& j, const PlayRecord& r);

class NullAudio final : public AudioBackend {
public:
    /// `clock` gives the game time stamped on each play; without one every time is 0.
    explicit NullAudio(std::function<double()> clock = {});

    void PlayOneShot(const ClipRef& clip, float volumeScale) override;
    void SetEffectsVolume(float volume) override { effectsVolume_ = SanitizeVolume(volume, 1); }
    float EffectsVolume() const override { return effectsVolume_; }

    void SetMusicClip(ClipRef clip) override;
    void PlayMusic() override { musicPlaying_ = musicClip_ && !musicClip_->Empty(); }
    void StopMusic() override { musicPlaying_ = false; }
    void SetMusicVolume(float volume) override { musicVolume_ = SanitizeVolume(volume, 1); }
    float MusicVolume() const override { return musicVolume_; }
    bool IsMusicPlaying() const override { return musicPlaying_; }

    /// Every one-shot since construction or the last ClearPlays, oldest first.
    const std::vector<PlayRecord>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    /// Name of the music clip, empty when none is set.
    std::string MusicClipName() const { return musicClip_ ? musicClip_->Name() : std::string(); }

private:
    std::function<double()> clock_;
    std::vector<PlayRecord> plays_;
    float effectsVolume_ = 1;
    ClipRef musicClip_;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
};

}  // namespace gb
