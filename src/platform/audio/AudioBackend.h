#pragma once
// What the game asks of the audio device: overlapping one-shot effects at a volume scale under
// one effects volume, and one looping music source. Backends: SdlMixerAudio (the device) and
// NullAudio (headless, records what was played).

#include "platform/audio/AudioClip.h"

namespace gb {

class AudioBackend {
public:
    /// Largest one-shot volume scale rendered; larger scales play at this one.
    static constexpr float kMaxVolumeScale = 2.0f;

    virtual ~AudioBackend() = default;

    /// Starts one playback of `clip` at `volumeScale` x the effects volume, overlapping any
    /// still sounding. A null or empty clip is ignored.
    virtual void PlayOneShot(const ClipRef& clip, float volumeScale) = 0;
    /// Effects volume 0..1 applied to every one-shot, including those already sounding.
    virtual void SetEffectsVolume(float volume) = 0;
    virtual float EffectsVolume() const = 0;

    /// Sets the music clip; if music is playing it restarts with the new clip.
    virtual void SetMusicClip(ClipRef clip) = 0;
    /// Plays the music clip from its start, looping without a gap; no clip, no music.
    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;
    /// Music volume 0..1 (values outside are clamped), applied at once.
    virtual void SetMusicVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual bool IsMusicPlaying() const = 0;
    /// Once a frame, on the main thread: starts music whose clip has become ready since.
    virtual void Update() {}
};

/// Clamps a volume to lo..hi, turning NaN into 0.
inline float SanitizeVolume(float v, float hi) {
    return v > 0 ? (v < hi ? v : hi) : 0.0f;
}

}  // namespace gb
