#include "rings/BlockRingRemove.h"

namespace gb {

void BlockRingRemove::OnContact(Object* /*other*/, const std::string& otherTag) {
    if (otherTag != "Ball" || hitWall) return;
    hitWall = true;
    GB_INVOKE(DeactivateWall, kDelay);
}

void BlockRingRemove::DeactivateWall() {
    hitWall = false;
    object()->SetActive(false);
}

}  // namespace gb
