#pragma once
// Power-up icons as vector shapes, drawn within about 10 units of the origin, so each kind is
// told apart by its picture, not by colour alone.

#include "platform/render/ShapeSprite.h"

namespace gb {

/// Adds the icon of power-up `kind` (2..9) in colour `c`; other kinds add a question dot.
void AddPowerUpIcon(ShapeSprite& sprite, int kind, Color c, float scale = 1);

/// Power-ups glow green-cyan, the power-downs (3 and 5) red.
Color PowerUpColor(int kind);

}  // namespace gb
