#include "scenes/SceneRegistry.h"

#include "boot/SceneIndex.h"
#include "platform/core/SceneTable.h"
#include "scenes/Scenes.h"

namespace gb {

void RegisterScenes(SceneTable& table) {
    table.Register(scene::kBoot, "Boot Scene", BuildBootScene);
    table.Register(scene::kSetup, "Setup Scene", BuildSetupScene);
    table.Register(scene::kTitle, "Title Screen", BuildTitleScene);
}

}  // namespace gb
