/*
 * Sets arcadeScoreUp back to 500, but only in scenes whose index is above ArcadeStartLevel().
 */
#include "rings/ScoreArcade.h"

#include "play/GM.h"
#include "play/SceneRefs.h"

namespace gb {

void ScoreArcade::OnContact(Object* /*other*/, const std::string& otherTag) {
    if (otherTag != "Ball") return;
    GM* gm = GM::instance.get();
    if (gm && gm->sceneIndex > ArcadeStartLevel()) gm->arcadeScoreUp = 500;
}

}  // namespace gb
