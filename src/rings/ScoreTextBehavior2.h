#pragma once
// The floating "3000" of a clear bonus: sized by the break value like a break's text, rising
// and going after one second.

#include "platform/core/Core.h"

namespace gb {

class ScoreTextBehavior2 : public Behaviour {
public:
    float scaleUp = 1;
    Vec3 startPosition;

    GB_INSPECT(ScoreTextBehavior2, scaleUp, startPosition)

    void Start() override;
    void Update() override;
    /// Removes the text (run by name one second after it appeared).
    void DestroySpawn();
};

}  // namespace gb
