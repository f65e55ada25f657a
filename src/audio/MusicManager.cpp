/*
 * Keeps one music source alive across scenes and sets its volume each frame from the player's
 * setting, the main fade and a short dip. Other code starts the dip by setting tempFadeTimer to 0.
 * StartMusic begins playback once, and the remaining behaviours set the volume of a scene's own
 * sources.
 */
#include "audio/MusicManager.h"

#include "audio/SoundManager.h"
#include "state/DataManager.h"

namespace gb {

void MusicManager::Awake() {
    if (!instance) {
        object()->keepAcrossScenes = true;
        ClaimInstance();
    } else if (instance.get() != this) {
        object()->Remove();
    }
    userVolume = 0;
    musicIsPlaying = false;
    mainMusic = object()->Get<AudioSource>();
}

void MusicManager::Start() {
    tempFade = 1;
    // Any value above 2 means no dip is running.
    tempFadeTimer = 10;
}

void MusicManager::Update() {
    if (DataManager::data) userVolume = DataManager::data->musicSetting;
    if (mainMusic) mainMusic->SetVolume(userVolume / 7 * mainFadeVol * tempFade * 0.95f);
    tempFadeTimer += Time::deltaTime;
    float t = tempFadeTimer;
    bool effectsOn = SoundManager::instance && SoundManager::instance->soundSetting > 0;
    // The fade falls from 1 to 0.7 in the first half second, holds until 1.5, and is back at 1 by
    // 2.
    if (t >= 0 && t < 0.5f && effectsOn) tempFade = 1 - 0.6f * t;
    if (t >= 1.5f && t < 2 && effectsOn) tempFade = 0.7f + 0.6f * (t - 1.5f);
    if (t > 2) tempFade = 1;
}

void MusicManager::StartPlayingMusic() {
    if (mainMusic) mainMusic->Play();
}

void StartMusic::Start() {
    auto& music = MusicManager::instance;
    // The flag lives on the surviving manager, so later scenes do not restart the track.
    if (music && !music->musicIsPlaying) {
        music->StartPlayingMusic();
        music->musicIsPlaying = true;
    }
}

void MusicMainControl::Start() {
    musicMain = object()->Get<AudioSource>();
}

void MusicMainControl::Update() {
    if (musicMain && MusicManager::instance)
        musicMain->SetVolume(MusicManager::instance->userVolume / 7 *
                             MusicManager::instance->mainFadeVol);
}

void MusicLowControler::Start() {
    musicLow = object()->Get<AudioSource>();
    if (musicLow) musicLow->SetVolume(0);
}

}  // namespace gb
