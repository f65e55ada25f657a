#include "rings/FlashBehavior.h"

#include "platform/render/Visual.h"

namespace gb {

float FlashBehavior::AlphaAt(float t) {
    return t < 0.1f ? 10 * t - 0.2f : 0.84f - 0.4f * t;
}

void FlashBehavior::Update() {
    flashTime += Time::deltaTime;
    // Behaviours are only ever added after the others, so the first Visual found stays the first.
    if (!visual_) visual_ = object()->Get<Visual>();
    if (Visual* v = visual_) {
        temp = v->color;
        temp.a = AlphaAt(flashTime);
        v->color = temp;
    }
    if (flashTime >= kLife) object()->Remove();
}

}  // namespace gb
