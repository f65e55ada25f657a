/*
 * Sizes and places the main camera from the screen's height-to-width ratio, on Awake and again on
 * each resize. Awake must store sceneIndex before framing, because scenes up to the title take the
 * tall multiplier directly, without the minimum half-height.
 */
#include "play/CameraManager.h"

#include <algorithm>

#include "boot/SceneIndex.h"
#include "platform/render/WorldRenderer.h"

namespace gb {

float CameraManager::OrthoSizeFor(float heightOverWidth) const {
    float multiplier = baseMultiplier2;
    if (heightOverWidth >= 1.55f)
        multiplier = tallMultiplier;
    else if (heightOverWidth >= 1.49f)
        multiplier = baseMultiplier;
    // At a ratio of 0.5625 the product is 450 x 0.5625 = 253.125, exactly the default minimum, so
    // the floor takes over on anything wider.
    return std::max(heightOverWidth * multiplier, minHalfHeight);
}

void CameraManager::Awake() {
    if (!ClaimInstance()) return;
    sceneIndex = engine().activeScene();
    FrameArena();
}

void CameraManager::OnScreenResize() {
    if (instance.get() == this) FrameArena();
}

void CameraManager::FrameArena() {
    const Input& in = engine().input();
    cameraWidth = static_cast<float>(in.screenWidth);
    cameraHeight = static_cast<float>(in.screenHeight);
    // A zero width falls back to a square ratio instead of dividing by zero.
    ratio = cameraWidth > 0 ? cameraHeight / cameraWidth : 1;
    OrthoSize = OrthoSizeFor(ratio);
    Camera& camera = MainCamera();
    camera.position = {484.5f, cameraY};
    camera.orthographicSize = sceneIndex <= scene::kTitle ? tallMultiplier * ratio : OrthoSize;
}

}  // namespace gb
