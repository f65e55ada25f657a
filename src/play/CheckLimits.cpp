/*
 * Writes the pointer's x and y into the two labels every frame, paused or not.
 */
#include "play/CheckLimits.h"

#include "platform/l10n/TextFormat.h"
#include "play/SceneRefs.h"

namespace gb {

void CheckLimits::Update() {
    const Vec2 p = engine().input().PointerPosition();
    SetLabelText(x, FormatFloat(p.x));
    SetLabelText(y, FormatFloat(p.y));
}

}  // namespace gb
