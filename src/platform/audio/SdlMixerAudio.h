#pragma once
// The device backend on SDL_mixer: one-shots on a pool of mixer channels, music looping through
// SDL_mixer's music hook (a streamed clip read as it is made), float output through a post-mix
// Limiter. If the device cannot be opened it
// says so once on stderr and carries on silently, keeping the music state as if it played.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace gb {

class SdlMixerAudio final : public AudioBackend {
public:
    /// One-shots that can sound at once; a further one replaces the oldest.
    static constexpr int kOneShotChannels = 31;

    enum class Open { Now, Later };
    /// Opens the default audio device now or at OpenDevice (only one instance may hold it; a
    /// second is silent). Until the device opens, everything asked of it is kept but silent.
    explicit SdlMixerAudio(Open when = Open::Now);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    /// Opens the device if it is not open yet, and starts the music asked for meanwhile.
    void OpenDevice();
    /// False when running silently because no device could be opened (or none was yet).
    bool DeviceOpen() const;

    void PlayOneShot(const ClipRef& clip, float volumeScale) override;
    void SetEffectsVolume(float volume) override;
    float EffectsVolume() const override;
    void SetMusicClip(ClipRef clip) override;
    void PlayMusic() override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override;
    bool IsMusicPlaying() const override;
    void Update() override;
    /// The device is fed the music clip (a streamed one even before its first span is made).
    bool MusicOnDevice() const;

    /// A one-shot for MixOffline: starts `startFrame` frames into the render.
    struct OfflinePlay {
        ClipRef clip;
        float volumeScale = 1;
        size_t startFrame = 0;
    };
    /// Renders `frames` stereo frames of the given one-shots exactly as the device mix does
    /// (same channel volumes, same SDL mixing routine, same limiter), with no device.
    static std::vector<float> MixOffline(std::span<const OfflinePlay> plays, size_t frames,
                                         float effectsVolume = 1);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gb
