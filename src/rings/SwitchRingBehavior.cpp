/*
 * Apply shows one set of objects and hides the other without touching switchStatus; OnContact
 * flips that field itself. Update runs the strike timer and watches for the last ring.
 */
#include "rings/SwitchRingBehavior.h"

#include "audio/SoundManager.h"
#include "play/GM.h"
#include "rings/RingFx.h"

namespace gb {

void SwitchRingBehavior::Apply(bool on) {
    for (const Ref<Object>* item : {&switchOnItems, &switchOnItems2, &switchOnItems3})
        Show(*item, on);
    for (const Ref<Object>* item : {&switchOffItems, &switchOffItems2, &switchOffItems3})
        Show(*item, !on);
    Show(switchOnLight, on);
    Show(switchOffLight, !on);
}

void SwitchRingBehavior::Awake() {
    Apply(switchStatus);
    switchCheck = false;
}

void SwitchRingBehavior::OnContact(Object* /*other*/, const std::string& otherTag) {
    // hitTimer starts at 0, so strikes in the first 0.25 s are ignored too.
    if ((otherTag != "Ball" && otherTag != "shots") || hitTimer <= kHitGap) return;
    if (SoundManager::instance) SoundManager::instance->NoBreakHit();
    Apply(!switchStatus);
    // Chosen by the state before the flip below: turning on flashes yellow, turning off white.
    SpawnAt(object(), switchStatus ? whiteFlash : yellowFlash, depth::kFlash);
    switchStatus = !switchStatus;
    hitTimer = 0;
}

void SwitchRingBehavior::Update() {
    hitTimer += Time::deltaTime;
    KeepUpright(object());
    const GM* gm = GM::instance.get();
    // switchCheck keeps this from running, and flashing, again on each later frame.
    if (gm && gm->bricksLeft == 0 && !switchCheck) {
        // The picture turns on; switchStatus keeps what the player left it at.
        Apply(true);
        switchCheck = true;
        SpawnAt(object(), yellowFlash, depth::kFlash);
    }
}

}  // namespace gb
