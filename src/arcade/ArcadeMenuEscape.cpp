#include "arcade/ArcadeMenuEscape.h"

#include "boot/SceneIndex.h"

namespace gb {

void ArcadeMenuEscape::Update() {
    if (engine().input().GetKeyDown(Key::Escape)) engine().LoadScene(scene::kTitle);
}

}  // namespace gb
