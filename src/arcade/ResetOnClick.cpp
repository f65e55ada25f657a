#include "arcade/ResetOnClick.h"

#include "platform/l10n/TextFormat.h"
#include "play/GM.h"
#include "play/SceneRefs.h"
#include "state/DataManager.h"
#include "ui/HudAccess.h"

namespace gb {

void ResetOnClick::Reset(int32_t button) {
    hud::Click();
    if (button != 1 && button != 2) return;
    DataManager* d = DataManager::data.get();
    GM* gm = GM::instance.get();
    if (d) (button == 1 ? d->zenScore : d->cmScore) = 0;
    if (gm) {
        gm->score = 0;
        // Set as they stand: "Score: 0" in every language, as the round writes it.
        const std::string value = FormatFloat(gm->score);
        SetLabelText(gm->scoreText, "Score: " + value);
        SetLabelText(gm->UIScore, value);
        if (button == 2) SetLabelText(gm->cmHighScore, value);
        gm->ScoreReset();
    }
    if (d) d->Save();
}

}  // namespace gb
