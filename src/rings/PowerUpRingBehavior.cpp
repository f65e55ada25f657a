/*
 * Update advances two clocks that OnContact tests: chargeTime gates the power-up and the symbols'
 * fade, flashTime gates the sound and the white flash. A charged strike sets both back to 0, an
 * uncharged one at most flashTime.
 */
#include "rings/PowerUpRingBehavior.h"

#include "audio/SoundManager.h"
#include "play/GM.h"
#include "rings/RingFx.h"

namespace gb {

float PowerUpRingBehavior::ChargeTime() {
    return DataManager::data ? DataManager::data->puChargeTime : 4;
}

void PowerUpRingBehavior::Start() {
    // 20 lies above the 4 s default, so with that charge time the first strike already counts as
    // charged.
    chargeTime = kCharged;
    flashTime = kCharged;
    temp1 = PictureColor(puSymbol1);
    temp2 = PictureColor(puSymbol2);
}

void PowerUpRingBehavior::Update() {
    KeepUpright(object());
    chargeTime += Time::deltaTime;
    flashTime += Time::deltaTime;
    const float T = ChargeTime();
    // With T = 4, a chargeTime of 1 gives opacity 0.25; beyond T the symbols are left alone.
    if (chargeTime <= T) {
        SetPictureAlpha(puSymbol1, temp1, chargeTime / T);
        SetPictureAlpha(puSymbol2, temp2, chargeTime / T);
    }
}

void PowerUpRingBehavior::OnContact(Object* /*other*/, const std::string& otherTag) {
    if (otherTag != "Ball" && otherTag != "shots") return;
    SoundManager* sound = SoundManager::instance.get();
    // Tested before flashTime is reset below, or the sound would not play.
    if (flashTime > kSoundGap && sound) sound->NoBreakHit();
    if (chargeTime > ChargeTime()) {
        chargeTime = 0;
        if (GM::instance) GM::instance->powerUp(powerUpType);
        SpawnAt(object(), puFlash, depth::kFlash);
        flashTime = 0;
    } else if (flashTime > kFlashGap) {
        SpawnAt(object(), whiteFlash, depth::kFlash);
        flashTime = 0;
    }
}

}  // namespace gb
