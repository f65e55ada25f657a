/*
 * Adds rotateSpeed times the frame time to its object's angle, wrapped by fmod to stay within one
 * turn.
 */
#include "play/CMRotateMiddle.h"

#include <cmath>

#include "ui/UIManager.h"

namespace gb {

void CMRotateMiddle::Update() {
    if (UIManager::instance && UIManager::instance->isPaused) return;
    object()->localRotation =
        std::fmod(object()->localRotation + rotateSpeed * Time::deltaTime, 360.0f);
}

}  // namespace gb
