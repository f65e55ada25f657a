#pragma once
// The arcade level's item interface: the HUD's launch and item buttons, the item markers, the
// inventory, purchase and help windows, the item-won window and the item tutorial. Internal to
// src/scenes.

#include "scenes/PlayHudParts.h"

namespace gb::hudparts {

/// The four sets of chosen-item markers: in the inventory, on the pause panel's item button,
/// on the HUD's launch button, and the bought set.
enum class MarkerSet { Menu, Pause, Icon, Bought };

/// The pictures of one marker set stacked at one place under `parent` (one shows at a time).
void BuildMarkerSet(Build& b, Object* parent, MarkerSet set, Vec2 anchor, Vec2 position, Vec2 size);
/// PowerUpButton (launch) with its markers, powerUpButtonTemp (opens the inventory), and the
/// tutorial's frame and cover around them.
void BuildItemButtons(Build& b);
/// The inventory, its help, the purchase window and the item help.
void BuildItemWindows(Build& b);
/// The three windows of the one-time item tutorial.
void BuildTutorial(Build& b);
/// The window of an item won as a level prize.
void BuildItemWon(Build& b);

}  // namespace gb::hudparts
