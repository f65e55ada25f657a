#pragma once
// Fixed anchored positions of the arcade level interface, applied when the scene is created,
// and the two placements of the level-complete buttons.

#include <array>

#include "platform/core/Core.h"

namespace gb {

class UIElement;

class ArcadeUIPos : public Behaviour {
public:
    static inline Ref<ArcadeUIPos> instance;  ///< set at creation when unset; never replaced

    Ref<Object> livesPanel, scorePanel, modeDescrip, startButtonFrame, modeDescripTut,
        startButtonFrameTut, instText, gameOverText, LCTitle, LCscores, LCStars1, LCStars2,
        LCbuttons2, itemWonText, itemHelpText, getHeartsTitle, getHeartsText, getHeartsButton,
        confirmHeartsText, fullHeartsText, inventoryTitleText, inventoryButtons,
        inventoryTitleTextTut, inventoryButtonsTut, purchaseItemButton, itemCompletionText,
        nebButton, menuQuitText, menuQuitButton, inventoryHelpText, watchedVideoText, adFailText;

    GB_TYPENAME(ArcadeUIPos)

    /// Claims `instance` if unset, fetches the placement handles and applies the layout.
    void Awake() override;

    /// Level-complete buttons for a result that earned batteries: LCbuttons2 at (0, 74).
    void NLButtonPosEarnedBats();
    /// Level-complete buttons for a result without batteries: LCbuttons2 at (0, 254).
    void NLButtonPosNoBats();
    /// modeDescripTut at (0, 315), startButtonFrameTut at (0, 93).
    void TutWindow1Fix();
    /// Leaves the layout as it is.
    void TutWindow2Fix() {}

    /// The elements in declaration order, with their anchored positions.
    struct Placement {
        Ref<Object> ArcadeUIPos::*element;
        Vec2 position;
    };
    static const std::array<Placement, 32>& Layout();

private:
    void Place(Ref<Object>& element, Vec2 position);
};

}  // namespace gb
