#pragma once
// The first-clear bonus item: on the first clear of its level the bonus panel opens, and on
// area 1's finale the bonus item and a barrier ring are added to the player's items.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class BonusPowerUpScript : public Behaviour {
public:
    Ref<Object> bonusPanel;
    int32_t bonusPowerUp = 0;  ///< power-up kind of the bonus item (scene value)
    Ref<Object> widePanel, slowPanel, blockPanel, extraPanel, magnetPanel, shootPanel;
    bool PopUpPanel = false;
    bool validBonusLevel = false;
    int32_t oldStarRank = 0;

    GB_INSPECT(BonusPowerUpScript, bonusPanel, bonusPowerUp, PopUpPanel, validBonusLevel,
               oldStarRank)

    /// Hides the panel, reads the level's rank before this round, shows the bonus item's picture.
    void Awake() override;
    void Update() override;

private:
    void Grant();
};

}  // namespace gb
