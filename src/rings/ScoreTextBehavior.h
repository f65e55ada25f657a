#pragma once
// The floating text of a ring break: shows the break's points, sized by them, rises 0.25 units
// a frame and goes after one second.

#include "platform/core/Core.h"

namespace gb {

class ScoreTextBehavior : public Behaviour {
public:
    static constexpr float kLife = 1;
    static constexpr float kRisePerFrame = 0.25f;

    float scaleUp = 1;
    Vec3 startPosition;

    GB_INSPECT(ScoreTextBehavior, scaleUp, startPosition)

    /// Reads the break value once the breaking ring has raised it (its first frame).
    void Start() override;
    void Update() override;
    /// Removes the text (run by name one second after it appeared).
    void DestroySpawn();

    /// The scale for a break value: 2.5 at 1000, one eighth more per further 250.
    static float ScaleFor(int breakValue);
};

}  // namespace gb
