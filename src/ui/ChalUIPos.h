#pragma once
// Fixed anchored positions of the Challenge mode interface, applied when the scene is created.

#include <array>

#include "platform/core/Core.h"

namespace gb {

class ChalUIPos : public Behaviour {
public:
    Ref<Object> livesPanel, scorePanel, modeDescrip, startButtonFrame, GameOverDescrip,
        TryAgainButton, ResetText, ResetScoreButton, InstText, instItemText, itemConfirmText,
        rateInstructionText;

    GB_TYPENAME(ChalUIPos)

    /// Applies Layout() to every element that is set.
    void Awake() override;

    struct Placement {
        Ref<Object> ChalUIPos::*element;
        Vec2 position;
    };
    static const std::array<Placement, 12>& Layout();
};

}  // namespace gb
