#pragma once
// Builders of each scene; the scene registry ties them to build indices.

#include "platform/core/Engine.h"

namespace gb {

void BuildBootScene(Engine& e);
void BuildSetupScene(Engine& e);
void BuildTitleScene(Engine& e);
void BuildChillScene(Engine& e);
void BuildChallengeScene(Engine& e);
void BuildArcadeChoiceScene(Engine& e);

}  // namespace gb
