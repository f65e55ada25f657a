/*
 * The text is fixed, but the size follows arcadeScoreUp through ScoreTextBehavior::ScaleFor.
 * Lifetime and rise per frame also come from that class, so changing them there changes both
 * texts.
 */
#include "rings/ScoreTextBehavior2.h"

#include "play/GM.h"
#include "rings/ScoreTextBehavior.h"
#include "rings/ScoreTextLayer.h"

namespace gb {

void ScoreTextBehavior2::Start() {
    if (TextMesh* text = PutOnUiLayer(*object())) text->text = "3000";
    // Without a GM the value is 0, which gives scale 2.
    scaleUp = ScoreTextBehavior::ScaleFor(GM::instance ? GM::instance->arcadeScoreUp : 0);
    object()->localScale = {scaleUp, scaleUp};
    startPosition = object()->Position();
    GB_INVOKE(DestroySpawn, ScoreTextBehavior::kLife);
}

void ScoreTextBehavior2::Update() {
    startPosition.y += ScoreTextBehavior::kRisePerFrame;
    object()->SetPosition(startPosition);
}

void ScoreTextBehavior2::DestroySpawn() {
    object()->Remove();
}

}  // namespace gb
