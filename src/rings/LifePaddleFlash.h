#pragma once
// The blink of a lost paddle's icon in the head-up display, timed by the round manager's
// flashtime: up to full opacity in 0.1 s, fading after, hidden at 2.6 s.

#include "platform/core/Core.h"

namespace gb {

class LifePaddleFlash : public Behaviour {
public:
    static constexpr float kShown = 2.6f;

    Color temp;
    float flashTime = 0;

    GB_INSPECT(LifePaddleFlash, temp, flashTime)

    void Update() override;

    /// Opacity at `t` seconds: 10 t up to 0.1 s, then 1.04 - 0.4 t.
    static float AlphaAt(float t);
};

}  // namespace gb
