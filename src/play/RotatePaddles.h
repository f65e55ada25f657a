#pragma once
// On the paddle assembly: turns it each frame so that the bottom paddle (or, while only the top
// grip is held, the top paddle) points at the finger, clamped in limited-paddle levels.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class RotatePaddles : public Behaviour {
public:
    Ref<Object> fingerPoint2;  ///< marker in the top grip; shown while the top grip exists
    float mousex = 0, mousey = 0;
    int32_t levelType = 0;
    float limitsX = 0, limitsY = 0;
    bool deadBall = false;
    bool paddlesMoveable = false;
    bool paused = false;
    bool paddleLimited = false;
    bool gripCheck = false;

    GB_INSPECT(RotatePaddles, fingerPoint2, mousex, mousey, levelType, limitsX, limitsY, deadBall,
               paddlesMoveable, paused, paddleLimited, gripCheck)

    /// Copies the level's type and, in arcade levels, its paddle limits.
    void Awake() override;
    void Update() override;

    /// The finger offset (pixels, y up, from the pivot) after the limited-level clamp.
    static Vec2 ClampOffset(Vec2 offset, float limitsX, float limitsY, float width, float height);
};

}  // namespace gb
