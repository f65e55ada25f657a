/*
 * A ball contact counts only when more than 0.1 s has passed since the last one that restarted
 * scoreTimer.
 */
#include "rings/Score.h"

#include "play/GM.h"
#include "play/SceneRefs.h"

namespace gb {

void Score::OnContact(Object* /*other*/, const std::string& otherTag) {
    if (otherTag != "Ball" || scoreTimer <= 0.1f) return;
    GM* gm = GM::instance.get();
    if (gm && gm->sceneIndex < ArcadeStartLevel()) gm->ScoreUp();
    scoreTimer = 0;
}

}  // namespace gb
