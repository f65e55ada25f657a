#include "ui/MGScores.h"

#include <cmath>

#include "platform/l10n/TextFormat.h"
#include "state/DataManager.h"
#include "ui/HudAccess.h"

namespace gb {

namespace {
/// Truncates toward zero; a score beyond the int range (or not a number) reads 0.
int32_t WholePart(float score) {
    if (!std::isfinite(score) || std::fabs(score) >= 2.1e9f) return 0;
    return static_cast<int32_t>(score);
}
}  // namespace

void MGScores::Start() {
    DataManager* d = DataManager::data.get();
    if (!d) return;
    chillScore = d->zenScore;
    chillInt = WholePart(d->zenScore);
    challengeScore = d->cmScore;
    challengeInt = WholePart(d->cmScore);
    hud::SetText(chillScoreText, "Score: " + FormatInt(chillInt));
    hud::SetText(challengeScoreText, "High Score: " + FormatInt(challengeInt));
}

}  // namespace gb
