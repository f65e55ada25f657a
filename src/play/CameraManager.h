#pragma once
// Frames the arena by the screen's shape: the orthographic half-height grows with the screen's
// height-to-width ratio so the arena always fits across. On screens wider than 16:9 that
// would crop the arena's top and bottom, so the half-height never drops below
// minHalfHeight: the whole arena with both paddles then fits the height, as it does at 16:9,
// and the landscape HUD stands beside it. The framing follows the screen when it changes size.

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
    /// The arena's rim (232) over the share of the half-height it may fill (16:9's framing).
    float minHalfHeight = 253.125f;
    float OrthoSize = 0;
    int32_t sceneIndex = 0;

    GB_INSPECT(CameraManager, cameraWidth, cameraHeight, ratio, baseMultiplier, baseMultiplier2,
               tallMultiplier, cameraY, minHalfHeight, OrthoSize, sceneIndex)

    void Awake() override;
    void OnScreenResize() override;

    /// The play-scene half-height for a screen of this height / width ratio.
    float OrthoSizeFor(float heightOverWidth) const;

private:
    /// Sets the main camera for the screen the input reports.
    void FrameArena();
};

}  // namespace gb
