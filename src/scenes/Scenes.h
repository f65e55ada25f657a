#pragma once
// Builders of each scene; the scene registry ties them to build indices.

#include "platform/core/Engine.h"

namespace gb {

void BuildBootScene(Engine& e);
void BuildSetupScene(Engine& e);
void BuildTitleScene(Engine& e);

}  // namespace gb
