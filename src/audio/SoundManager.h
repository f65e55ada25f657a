#pragma once
// Plays every sound effect of the game, one operation per effect, at the player's sound step;
// point-up and power-up sounds are rate-limited.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Core.h"

namespace gb {

class SoundManager : public Single<SoundManager> {
public:
    float puTimer = 0;
    ClipRef noBreakHitClip, breakHitClip, shootClip, buttonClip, clearedClip, gameWinClip,
        gameLoseClip, pointUpClip, powerUpClip, powerDownClip, deadBallClip;
    AudioSource* source = nullptr;
    int playingCount = 0;
    bool playRestrict = false;
    float soundSetting = 7;

    GB_INSPECT(SoundManager, puTimer, playingCount, playRestrict, soundSetting)

    void Awake() override;
    void Start() override;
    void Update() override { puTimer += Time::deltaTime; }

    void NoBreakHit();
    void BreakHit();
    void ShootSound();
    void ButtonClick();
    void ClearedSound();
    void GameWinSound();
    void GameLoseSound();
    void PointUpSound();
    void PowerUpSound();
    void PowerDownSound();
    void DeadBallSound();

private:
    void Play(const ClipRef& clip, float scale);
    void UnrestrictSound() { playRestrict = false; }
    void PlayingCountDown() { --playingCount; }
};

}  // namespace gb
