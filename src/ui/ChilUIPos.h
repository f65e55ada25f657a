#pragma once
// Fixed anchored positions of the Chill mode interface, applied when the scene is created.

#include <array>

#include "platform/core/Core.h"

namespace gb {

class ChilUIPos : public Behaviour {
public:
    Ref<Object> livesPanel, scorePanel, modeDescrip, startButtonFrame, ResetText, ResetScoreButton,
        InstText;

    GB_TYPENAME(ChilUIPos)

    /// Applies Layout() to every element that is set.
    void Awake() override;

    struct Placement {
        Ref<Object> ChilUIPos::*element;
        Vec2 position;
    };
    static const std::array<Placement, 7>& Layout();
};

}  // namespace gb
