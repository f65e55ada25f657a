#pragma once
// The one music track: plays from the first scene that starts it across every scene change, at
// the player's music step, dipping briefly under win and lose jingles.

#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"

namespace gb {

class MusicManager : public Single<MusicManager> {
public:
    AudioSource* mainMusic = nullptr;
    float userVolume = 0;
    float tempFade = 1;
    float tempFadeTimer = 10;
    float mainFadeVol = 1;
    bool musicIsPlaying = false;

    GB_INSPECT(MusicManager, userVolume, tempFade, tempFadeTimer, mainFadeVol, musicIsPlaying)

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartPlayingMusic();
};

/// Starts the music once; a later scene's copy finds it playing and does nothing.
class StartMusic : public Behaviour {
public:
    GB_TYPENAME(StartMusic)
    void Start() override;
};

/// A further music source of a scene, kept at the player's music step (no dip).
class MusicMainControl : public Behaviour {
public:
    GB_TYPENAME(MusicMainControl)
    AudioSource* musicMain = nullptr;
    void Start() override;
    void Update() override;
};

/// A further music source of a scene that is kept silent.
class MusicLowControler : public Behaviour {
public:
    GB_TYPENAME(MusicLowControler)
    AudioSource* musicLow = nullptr;
    void Start() override;
};

}  // namespace gb
