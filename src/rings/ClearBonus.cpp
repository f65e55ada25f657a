#include "rings/ClearBonus.h"

#include "arcade/Level.h"
#include "platform/l10n/TextFormat.h"
#include "play/GM.h"
#include "rings/RingFx.h"

namespace gb {

namespace {
constexpr int kClearBonus = 3000;
constexpr int kBreakStep = 500;
}  // namespace

void PayClearBonus(Object& ring, const Template& scoreText2, const Template& flash) {
    SpawnAt(&ring, scoreText2, depth::kRingText);
    if (GM* gm = GM::instance.get()) {
        gm->score += kClearBonus;
        SetLabelText(gm->scoreText, ScoreLine("Score:", gm->score));
    }
    SpawnAt(&ring, flash, depth::kFlash);
}

void PayBreak(GM& gm) {
    gm.arcadeScoreUp += kBreakStep;
    gm.ArcScoreUp();
}

bool IsFirstArcadeLevel(const GM& gm) {
    return gm.sceneIndex == ArcadeStartLevel() + 1;
}

int WinPointsSpawn(const GM& gm) {
    const Level* level = gm.CurrentLevel();
    return level ? level->winPointsSpawn : 0;
}

}  // namespace gb
