#include "rings/NoBreakRingBehavior.h"

#include "rings/RingFx.h"

namespace gb {

void NoBreakRingBehavior::Update() {
    KeepUpright(object());
}

void NoBreakRingBehavior::OnContact(Object* /*other*/, const std::string& otherTag) {
    if (otherTag == "Ball") SpawnAt(object(), whiteFlash, depth::kFlash);
}

}  // namespace gb
