/*
 * Charges the price, updates the running game and the life timers where they exist, and calls
 * d.Save() last, after the coin count has changed.
 */
#include "ui/ExtraPaddle.h"

#include "platform/l10n/TextFormat.h"
#include "play/GM.h"
#include "state/DataManager.h"
#include "state/TimerDataManager.h"
#include "ui/HudAccess.h"

namespace gb {

void BuyExtraPaddle(DataManager& d) {
    using namespace hud;
    d.coins -= d.arcadeLife;
    GM* gm = GM::instance.get();
    if (gm) {
        SetText(gm->BatteriesText, FormatInt(d.coins));
        gm->paddlesLeft += 1;
    }
    // With 2 lives or fewer, the count and timer stay untouched.
    if (auto* t = TimerDataManager::instance.get(); t && t->lives > 2) {
        t->lives = 3;
        t->ResetLifeTimer();
        t->SaveTimers();
    }
    if (gm) {
        gm->SetupPaddle();
        Show(gm->UIPaddle3);
    }
    d.Save();
}

}  // namespace gb
