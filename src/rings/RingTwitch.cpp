#include "rings/RingTwitch.h"

namespace gb {

namespace {
constexpr float kSlowest = 3;  ///< bursts slower than this are pushed out to at least this
}

void RingTwitch::StartBurst() {
    Random& random = engine().random();
    float s = random.Range(0.0f, 2 * maxSpinSpeed) - maxSpinSpeed;
    // Either bound may be the larger one: with a small maxSpinSpeed the draw lies below 3.
    if (s > 0 && s <= kSlowest) s += random.Range(kSlowest, maxSpinSpeed * 0.5f);
    if (s >= -kSlowest && s <= 0) s -= random.Range(kSlowest, maxSpinSpeed * 0.5f);
    spinSpeed = s;
    maxSpinTime = random.Range(0.0f, 4.0f) + 0.5f;
    spinCheck = true;
}

void RingTwitch::Update() {
    if (!spinCheck) StartBurst();
    spinTime += Time::deltaTime;
    if (spinTime <= maxSpinTime) {
        object()->localRotation += spinSpeed * Time::deltaTime;
    } else {
        spinCheck = false;
        spinTime = 0;
    }
}

}  // namespace gb
