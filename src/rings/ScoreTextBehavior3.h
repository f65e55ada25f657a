#pragma once
// The floating text of a caught score pickup: shows the pickup's own points at the template's
// size, rising and going after one second.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class ScoreTextBehavior3 : public Behaviour {
public:
    int32_t ScoreUpAmount = 0;  ///< template value
    Vec3 startPosition;

    GB_INSPECT(ScoreTextBehavior3, ScoreUpAmount, startPosition)

    void Start() override;
    void Update() override;
    /// Removes the text (run by name one second after it appeared).
    void DestroySpawn();
};

}  // namespace gb
