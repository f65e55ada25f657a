/*
 * Passes playback on to the platform's audio backend if there is one; a source that does not drive
 * the music only records its state in Play and Stop.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioBackend.h"
#include "platform/core/Services.h"

namespace gb {

void AudioSource::PlayOneShot(const ClipRef& oneShot, float volumeScale) {
    if (auto* audio = Platform().audio) audio->PlayOneShot(oneShot, volumeScale * volume_);
}

void AudioSource::Play() {
    // Set before the early return, so isPlaying() follows the clip even without a backend.
    playing_ = clip != nullptr;
    auto* audio = Platform().audio;
    if (!drivesMusic || !audio) return;
    audio->SetMusicClip(clip);
    audio->SetMusicVolume(volume_);
    audio->PlayMusic();
}

void AudioSource::Stop() {
    playing_ = false;
    if (drivesMusic && Platform().audio) Platform().audio->StopMusic();
}

void AudioSource::SetVolume(float v) {
    volume_ = SanitizeVolume(v, 1);
    if (drivesMusic && Platform().audio) Platform().audio->SetMusicVolume(volume_);
}

}  // namespace gb
