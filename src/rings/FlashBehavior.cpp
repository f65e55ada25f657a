#include "rings/FlashBehavior.h"

#include "platform/render/Visual.h"

namespace gb {

float FlashBehavior::AlphaAt(float t) {
    return t < 0.1f ? 10 * t - 0.2f : 0.84f - 0.4f * t;
}

void FlashBehavior::Update() {
    flashTime += Time::deltaTime;
    Visual* v = object()->Get<Visual>();
    if (v) {
        temp = v->color;
        temp.a = AlphaAt(flashTime);
        v->color = temp;
    }
    if (flashTime >= kLife) object()->Remove();
}

}  // namespace gb
