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
    table.Register(scene::kChill, "Chill Mode", BuildChillScene);
    table.Register(scene::kChallenge, "Challenge Mode", BuildChallengeScene);
    // Scene 5 stays empty: no button names it, and a load of an index with no builder is
    // reported and ignored.
    table.Register(scene::kArcadeChoice, "Arcade Choice Screen", BuildArcadeChoiceScene);
    for (int i = scene::kFirstLevel; i <= scene::kLastLevel; ++i) {
        const int area = (i - scene::kFirstLevel) / 20 + 1;
        const int level = (i - scene::kFirstLevel) % 20 + 1;
        table.Register(i, "Level " + std::to_string(area) + "-" + std::to_string(level),
                       [i](Engine& e) { BuildLevelScene(e, i); });
    }
}

}  // namespace gb
