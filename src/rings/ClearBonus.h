#pragma once
// What the rings of a level share when they break or stand at its end: the clear bonus of a
// ring still standing when the rings-left count reaches 0, the break's pay-out, and the score
// pickup draws.

#include "platform/core/Core.h"

namespace gb {

class GM;

/// Pays a standing ring's clear bonus: 3000 points, the "3000" text, a flash.
void PayClearBonus(Object& ring, const Template& scoreText2, const Template& flash);

/// Raises the break value by 500 and adds it to the score.
void PayBreak(GM& gm);

/// Whether this scene is the first arcade level, whose last ring pays no win shower.
bool IsFirstArcadeLevel(const GM& gm);

/// The current level's win shower size (0 without a level).
int WinPointsSpawn(const GM& gm);

}  // namespace gb
