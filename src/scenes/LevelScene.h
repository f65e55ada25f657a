#pragma once
// The builder of the 200 arcade level scenes (build indices 7..206).

#include "arcade/Level.h"
#include "arcade/LevelFile.h"
#include "platform/core/Engine.h"

namespace gb {

/// Builds the level of `buildIndex`: camera framing, arena, rings from the level's file, the
/// interface, and the round manager with its templates. A missing or refused level file is a
/// fault (ReportFault) that quits the game with nothing built.
void BuildLevelScene(Engine& e, int buildIndex);

class BonusPowerUpScript;

/// Area 1's finale: the first-clear bonus panel on `canvas`, granting item kind `bonusPowerUp`.
BonusPowerUpScript* BuildBonusPanel(Engine& e, Object* canvas, int bonusPowerUp);

}  // namespace gb
