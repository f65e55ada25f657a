#pragma once
// A cover that hides at start and shows when the scene calls CoverGameOver.

#include "platform/core/Core.h"

namespace gb {

class GameOverCover : public Behaviour {
public:
    Ref<Object> gOCover;

    GB_INSPECT(GameOverCover, gOCover)

    void Start() override;
    /// Shows the cover (called by the scene).
    void CoverGameOver();
};

}  // namespace gb
