/*
 * Saves, notes the scene being left and moves on by build index, which relies on an area's levels
 * standing in consecutive order.
 */
#include "arcade/NextLevelOnClick.h"

#include "arcade/LevelData.h"
#include "play/SceneRefs.h"
#include "state/DataManager.h"
#include "ui/HudAccess.h"

namespace gb {

void NextLevelOnClick::LoadScene() {
    hud::Click();
    const int active = engine().activeScene();
    if (DataManager* d = DataManager::data.get()) {
        d->Save();
        d->lastScene = active;
    }
    // Without a current level the following build index is loaded.
    const Level* current = LevelData::instance ? LevelData::instance->currentLevel : nullptr;
    if (current && current->levelIndex == 20)
        engine().LoadScene(ArcadeStartLevel());
    else
        engine().LoadScene(active + 1);
}

}  // namespace gb
