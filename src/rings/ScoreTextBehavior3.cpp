/*
 * Reads no game state: the number is its own ScoreUpAmount, and localScale is not touched. Start
 * records the place that Update raises each frame until the delayed DestroySpawn.
 */
#include "rings/ScoreTextBehavior3.h"

#include "platform/l10n/TextFormat.h"
#include "rings/ScoreTextBehavior.h"
#include "rings/ScoreTextLayer.h"

namespace gb {

void ScoreTextBehavior3::Start() {
    if (TextMesh* text = PutOnUiLayer(*object())) text->text = FormatInt(ScoreUpAmount);
    startPosition = object()->Position();
    GB_INVOKE(DestroySpawn, ScoreTextBehavior::kLife);
}

void ScoreTextBehavior3::Update() {
    startPosition.y += ScoreTextBehavior::kRisePerFrame;
    object()->SetPosition(startPosition);
}

void ScoreTextBehavior3::DestroySpawn() {
    object()->Remove();
}

}  // namespace gb
