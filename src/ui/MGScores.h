#pragma once
// Shows the best Chill and Challenge scores as whole numbers, set as they stand (no lookup).

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class Label;

class MGScores : public Behaviour {
public:
    Ref<Label> chillScoreText, challengeScoreText;
    float chillScore = 0, challengeScore = 0;
    int32_t chillInt = 0, challengeInt = 0;

    GB_INSPECT(MGScores, chillScore, challengeScore, chillInt, challengeInt)

    /// Fills both labels from the player record: "Score: 12", "High Score: 7".
    void Start() override;
};

}  // namespace gb
