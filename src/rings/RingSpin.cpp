/*
 * Scales the rate by the frame time, so the turn does not depend on frame rate.
 */
#include "rings/RingSpin.h"

namespace gb {

void RingSpin::Update() {
    object()->localRotation += rotateRingSpeed * Time::deltaTime;
}

}  // namespace gb
