/*
 * Start fixes the text, size and starting place once; Update then writes the position from
 * startPosition every frame, so a move made elsewhere is overwritten.
 */
#include "rings/ScoreTextBehavior.h"

#include "platform/l10n/TextFormat.h"
#include "platform/render/TextMesh.h"
#include "play/GM.h"
#include "rings/ScoreTextLayer.h"

namespace gb {

// 1499 / 250 gives 5, so the scale is (1 + 0.05) * 2.5 = 2.625; 500 gives 2.25, and 0 gives 2.
float ScoreTextBehavior::ScaleFor(int breakValue) {
    // Integer division: a value between multiples of 250 takes the lower one's size.
    return (1 + static_cast<float>(breakValue / 250 - 4) * 0.05f) * 2.5f;
}

void ScoreTextBehavior::Start() {
    const int value = GM::instance ? GM::instance->arcadeScoreUp : 0;
    TextMesh* text = PutOnUiLayer(*object());
    if (text) text->text = FormatInt(value);
    scaleUp = ScaleFor(value);
    object()->localScale = {scaleUp, scaleUp};
    startPosition = object()->Position();
    GB_INVOKE(DestroySpawn, kLife);
}

void ScoreTextBehavior::Update() {
    startPosition.y += kRisePerFrame;
    object()->SetPosition(startPosition);
}

void ScoreTextBehavior::DestroySpawn() {
    object()->Remove();
}

}  // namespace gb
