#include "scenes/SceneRegistry.h"

#include <string>

#include "boot/SceneIndex.h"
#include "platform/core/SceneTable.h"
#include "scenes/LevelScene.h"
#include "scenes/Scenes.h"

namespace gb {

void RegisterScenes(SceneTable& table) {
    table.Register(scene::kBoot, "Boot Scene", BuildBootScene);
    table.Register(scene::kSetup, "Setup Scene", BuildSetupScene);
    table.Register(scene::kTitle, "Title Screen", BuildTitleScene);
    for (int i = scene::kFirstLevel; i <= scene::kLastLevel; ++i) {
        const int area = (i - scene::kFirstLevel) / 20 + 1;
        const int level = (i - scene::kFirstLevel) % 20 + 1;
        table.Register(i, "Level " + std::to_string(area) + "-" + std::to_string(level),
                       [i](Engine& e) { BuildLevelScene(e, i); });
    }
}

}  // namespace gb
