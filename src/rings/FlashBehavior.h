#pragma once
// A flash at a hit: its picture rises to 0.8 opacity in 0.1 s, fades out by 2.1 s, and the
// flash removes itself at 2.6 s.

#include "platform/core/Core.h"

namespace gb {

class Visual;

class FlashBehavior : public Behaviour {
public:
    static constexpr float kLife = 2.6f;

    Color temp;
    float flashTime = 0;

    GB_INSPECT(FlashBehavior, temp, flashTime)

    void Update() override;

    /// Opacity at `t` seconds: 10 t - 0.2 up to 0.1 s, then 0.84 - 0.4 t (below 0 as it is).
    static float AlphaAt(float t);

private:
    Visual* visual_ = nullptr;  // this object's picture, once found
};

}  // namespace gb
