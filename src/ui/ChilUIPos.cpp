/*
 * Positions the Chill mode interface by walking a shared table of member pointers and anchored
 * positions in Awake.
 */
#include "ui/ChilUIPos.h"

#include "ui/HudAccess.h"

namespace gb {

const std::array<ChilUIPos::Placement, 7>& ChilUIPos::Layout() {
    using C = ChilUIPos;
    static const std::array<Placement, 7> kLayout{{
        {&C::livesPanel, {0, 0}},
        {&C::scorePanel, {0, -94}},
        {&C::modeDescrip, {0, 315}},
        {&C::startButtonFrame, {0, 0}},
        {&C::ResetText, {0, 242}},
        {&C::ResetScoreButton, {0, -175}},
        {&C::InstText, {0, 208}},
    }};
    return kLayout;
}

void ChilUIPos::Awake() {
    // An unset element, or one without a UIElement, is skipped without stopping the loop.
    for (const auto& p : Layout()) hud::SetAnchoredPosition(this->*p.element, p.position);
}

}  // namespace gb
