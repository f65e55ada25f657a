#pragma once
// Landscape arrangements of the screens laid out for a portrait screen. The builders make the
// portrait layout; on a screen wider than tall these move its pieces, by name, into the room
// the landscape screen has: the play HUD into columns beside the arena, the title and the
// arcade choice screen into two columns, and windows taller than the screen into two columns
// of their own (what is still too large shrinks to fit). Each Arrange call ends a builder: it
// makes the scene's ScreenArrangement, which applies the arrangement that fits the screen when
// the scene wakes and again whenever the screen changes size.
// Internal to src/scenes.

#include "platform/core/Engine.h"

namespace gb::landscape {

/// Whether the engine's screen is wider than tall.
bool IsLandscape(Engine& e);
/// Canvas units of the room beside the arena, on each side (0 in portrait).
float ColumnWidth(Engine& e);

/// The play HUD: hearts, timer and batteries in the left column, the scores, paddle icons and
/// the pause button in the right one.
void ArrangePlayHud(Engine& e);
/// The title screen: the name and the ways into the modes on the left, the resources and the
/// menu buttons on the right.
void ArrangeTitle(Engine& e);
/// The arcade choice screen: the area buttons in two columns of five beside the top bar.
void ArrangeArcadeChoice(Engine& e);

}  // namespace gb::landscape
