#pragma once
// What Chill mode (scene 3) and Challenge mode (scene 4) share: the camera framing, the arena
// with no rings, the interface of the mode, and the round manager wired to both. Internal to
// src/scenes.

#include "platform/core/Engine.h"
#include "scenes/LevelHud.h"

namespace gb {

class GM;

/// The camera and the ringless arena of a mode scene, tinted `rim` over the common arena.
void BuildModeArena(Engine& e, Color rim, Color floor);

/// The mode's interface (into `hud`) and its round manager; returns the round manager.
GM* BuildModeRound(Engine& e, int sceneIndex, LevelHudRefs& hud);

}  // namespace gb
