/*
 * Positions the arcade interface from a single table that pairs each element's member pointer with
 * its anchored position. Awake applies the whole table once, and the remaining methods move single
 * elements afterwards through the same Place helper, so the last call decides where an element
 * stands.
 */
#include "ui/ArcadeUIPos.h"

#include "ui/HudAccess.h"

namespace gb {

const std::array<ArcadeUIPos::Placement, 32>& ArcadeUIPos::Layout() {
    using A = ArcadeUIPos;
    // Built on the first call and shared from then on. It stores pointers to members, not
    // elements, so one table serves any instance.
    static const std::array<Placement, 32> kLayout{{
        {&A::livesPanel, {0, 0}},
        {&A::scorePanel, {0, -94}},
        {&A::modeDescrip, {0, 315}},
        {&A::startButtonFrame, {0, 93}},
        {&A::modeDescripTut, {0, 315}},
        {&A::startButtonFrameTut, {0, 93}},
        {&A::instText, {0, 244}},
        {&A::gameOverText, {0, 251}},
        {&A::LCTitle, {0, 314}},
        {&A::LCscores, {0, 68}},
        {&A::LCStars1, {0, 59}},
        {&A::LCStars2, {0, 101}},
        {&A::LCbuttons2, {0, 74}},
        {&A::itemWonText, {0, -285}},
        {&A::itemHelpText, {0, -283}},
        {&A::getHeartsTitle, {-42, -234}},
        {&A::getHeartsText, {0, -331}},
        {&A::getHeartsButton, {0, 18}},
        {&A::confirmHeartsText, {0, -370}},
        {&A::fullHeartsText, {0, 135}},
        {&A::inventoryTitleText, {0, -219}},
        {&A::inventoryButtons, {0, 58}},
        {&A::inventoryTitleTextTut, {0, -219}},
        {&A::inventoryButtonsTut, {0, 58}},
        {&A::purchaseItemButton, {0, -117}},
        {&A::itemCompletionText, {0, 159}},
        {&A::nebButton, {0, 0}},
        {&A::menuQuitText, {0, -364}},
        {&A::menuQuitButton, {0, -92}},
        {&A::inventoryHelpText, {0, -219}},
        {&A::watchedVideoText, {0, 215}},
        {&A::adFailText, {0, 18}},
    }};
    return kLayout;
}

void ArcadeUIPos::Awake() {
    // A later instance leaves the first one registered but still lays out its own elements.
    if (!instance) instance = Ref<ArcadeUIPos>(this);
    for (const auto& p : Layout()) Place(this->*p.element, p.position);
}

void ArcadeUIPos::Place(Ref<Object>& element, Vec2 position) {
    hud::SetAnchoredPosition(element, position);
}

void ArcadeUIPos::NLButtonPosEarnedBats() {
    // Equals the table's entry, so this also undoes NLButtonPosNoBats.
    Place(LCbuttons2, {0, 74});
}

void ArcadeUIPos::NLButtonPosNoBats() {
    Place(LCbuttons2, {0, 254});
}

void ArcadeUIPos::TutWindow1Fix() {
    // Both positions repeat the table's entries and must be changed together with them.
    Place(modeDescripTut, {0, 315});
    Place(startButtonFrameTut, {0, 93});
}

}  // namespace gb
