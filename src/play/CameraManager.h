#pragma once
// Frames the arena by the screen's shape: the orthographic half-height grows with the screen's
// height-to-width ratio so the arena always fits across.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class CameraManager : public Single<CameraManager> {
public:
    float cameraWidth = 0, cameraHeight = 0;
    float ratio = 0;
    float baseMultiplier = 365;
    float baseMultiplier2 = 450;
    float tallMultiplier = 331.25f;
    float cameraY = 267.5f;
    float OrthoSize = 0;
    int32_t sceneIndex = 0;

    GB_INSPECT(CameraManager, cameraWidth, cameraHeight, ratio, baseMultiplier, baseMultiplier2,
               tallMultiplier, cameraY, OrthoSize, sceneIndex)

    void Awake() override;

    /// The play-scene half-height for a screen of this height / width ratio.
    float OrthoSizeFor(float heightOverWidth) const;
};

}  // namespace gb
