#include "rings/LightRingBehavior.h"

#include "audio/SoundManager.h"
#include "play/GM.h"
#include "rings/RingFx.h"

namespace gb {

void LightRingBehavior::Awake() {
    lightStatus = false;
}

void LightRingBehavior::Update() {
    hitTimer += Time::deltaTime;
    KeepUpright(object());
}

void LightRingBehavior::OnContact(Object* other, const std::string& otherTag) {
    const bool counted = (other && otherTag == "Ball" && hitTimer > kHitGap) ||
                         (otherTag == "shots" && hitTimer > kHitGap);
    if (!counted) return;
    if (SoundManager::instance) SoundManager::instance->NoBreakHit();
    GM* gm = GM::instance.get();
    if (!lightStatus) {
        if (gm) ++gm->lightRingsLit;
        Show(lightOn, true);
        Show(lightOff, false);
        lightStatus = true;
        SpawnAt(object(), greenFlash, depth::kFlash);
        if (gm) gm->CheckLightRings();
    } else {
        if (gm) --gm->lightRingsLit;
        Show(lightOn, false);
        Show(lightOff, true);
        lightStatus = false;
        SpawnAt(object(), redFlash, depth::kFlash);
    }
    hitTimer = 0;
}

}  // namespace gb
