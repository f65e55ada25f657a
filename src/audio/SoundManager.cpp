/*
 * Turns sound requests into one-shots on a single AudioSource: a public method picks clip and
 * scale, and Play applies the player's step. Awake fetches the source; without one, Play does
 * nothing.
 */
#include "audio/SoundManager.h"

#include "state/DataManager.h"

namespace gb {

void SoundManager::Awake() {
    source = object()->Get<AudioSource>();
}

void SoundManager::Start() {
    if (!instance) {
        object()->keepAcrossScenes = true;
        ClaimInstance();
    } else if (instance.get() != this) {
        object()->Remove();
    }
    puTimer = 0;
    if (DataManager::data) soundSetting = DataManager::data->soundSetting;
    playingCount = 0;
    playRestrict = false;
}

void SoundManager::Play(const ClipRef& clip, float scale) {
    // Step 7 gives full volume and 0 silence: step 3.5 with scale 0.9 plays at 0.45.
    if (source) source->PlayOneShot(clip, soundSetting / 7 * scale);
}

void SoundManager::NoBreakHit() {
    Play(noBreakHitClip, 0.95f);
}
void SoundManager::BreakHit() {
    Play(breakHitClip, 1);
}
void SoundManager::ShootSound() {
    Play(shootClip, 1);
}
void SoundManager::ButtonClick() {
    Play(buttonClip, 1);
}
void SoundManager::ClearedSound() {
    Play(clearedClip, 1.3f);
}
void SoundManager::GameWinSound() {
    Play(gameWinClip, 1);
}
void SoundManager::GameLoseSound() {
    Play(gameLoseClip, 1);
}
void SoundManager::PowerDownSound() {
    Play(powerDownClip, 0.95f);
}
void SoundManager::DeadBallSound() {
    Play(deadBallClip, 1);
}

void SoundManager::PointUpSound() {
    if (playingCount > 5 || playRestrict) return;
    Play(pointUpClip, 0.9f);
    playRestrict = true;
    ++playingCount;
    GB_INVOKE(UnrestrictSound, 0.2f);
    // This countdown outlasts the 0.2 s lock, so playingCount can pass 1.
    GB_INVOKE(PlayingCountDown, 0.7f);
}

void SoundManager::PowerUpSound() {
    // puTimer grows by frame time in Update, so a request within 0.3 s of Start or of the last
    // accepted one is dropped.
    if (puTimer <= 0.3f) return;
    Play(powerUpClip, 0.95f);
    puTimer = 0;
}

}  // namespace gb
