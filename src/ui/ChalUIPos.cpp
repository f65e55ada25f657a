/*
 * Positions the Challenge mode interface from a table of member pointers and anchored positions,
 * which Awake walks once. The table is static and shared, while the elements it moves belong to
 * the instance.
 */
#include "ui/ChalUIPos.h"

#include "ui/HudAccess.h"

namespace gb {

const std::array<ChalUIPos::Placement, 12>& ChalUIPos::Layout() {
    using C = ChalUIPos;
    static const std::array<Placement, 12> kLayout{{
        {&C::livesPanel, {0, 0}},
        {&C::scorePanel, {0, -94}},
        {&C::modeDescrip, {0, 315}},
        {&C::startButtonFrame, {0, 0}},
        {&C::GameOverDescrip, {0, 242}},
        {&C::TryAgainButton, {0, -175}},
        {&C::ResetText, {0, 242}},
        {&C::ResetScoreButton, {0, -175}},
        {&C::InstText, {0, 208}},
        {&C::instItemText, {0, -180}},
        {&C::itemConfirmText, {0, -225}},
        {&C::rateInstructionText, {0, 140}},
    }};
    return kLayout;
}

void ChalUIPos::Awake() {
    // The member pointer is resolved against this instance, and the helper skips unset elements.
    for (const auto& p : Layout()) hud::SetAnchoredPosition(this->*p.element, p.position);
}

}  // namespace gb
