#include "rings/LifePaddleFlash.h"

#include "platform/ui/Image.h"
#include "play/GM.h"

namespace gb {

float LifePaddleFlash::AlphaAt(float t) {
    return t < 0.1f ? 10 * t : 1.04f - 0.4f * t;
}

void LifePaddleFlash::Update() {
    flashTime = GM::instance ? GM::instance->flashtime : 0;
    if (Image* image = object()->Get<Image>()) {
        temp = image->color;
        temp.a = AlphaAt(flashTime);
        image->SetColor(temp);
    }
    if (flashTime >= kShown) object()->SetActive(false);
}

}  // namespace gb
