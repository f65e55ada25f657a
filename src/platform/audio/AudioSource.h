#pragma once
// Audio sources on objects. One-shots go to the running backend; the looping music source is the
// backend's one music stream when it is the main source, else it only keeps its settings (a
// scene's further music sources, which carry no clip in this game).

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace gb {

class AudioSource : public Behaviour {
public:
    const char* TypeName() const override { return "AudioSource"; }
    ClipRef clip;              ///< what Play() starts
    bool drivesMusic = false;  ///< this source is the game's music stream
    bool loop = true;

    /// Plays `oneShot` once at volumeScale × the source volume, overlapping earlier plays.
    void PlayOneShot(const ClipRef& oneShot, float volumeScale);
    /// Starts `clip` from its beginning.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float volume() const { return volume_; }
    void SetVolume(float v);

private:
    float volume_ = 1;
    bool playing_ = false;
};

}  // namespace gb
