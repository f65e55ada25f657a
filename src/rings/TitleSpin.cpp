/*
 * Scales the rate by the frame time, so speed is independent of frame rate.
 */
#include "rings/TitleSpin.h"

namespace gb {

void TitleSpin::Update() {
    object()->localRotation += rotateTitleSpeed * Time::deltaTime;
}

}  // namespace gb
