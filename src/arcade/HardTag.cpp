/*
 * Shows hardTag again each frame, so hiding it elsewhere cannot last.
 */
#include "arcade/HardTag.h"

#include "ui/HudAccess.h"

namespace gb {

void HardTag::Update() {
    hud::Show(hardTag);
}

}  // namespace gb
