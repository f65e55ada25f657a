/*
 * Saves the player record and notes the active scene before loading the requested one; without a
 * record it just loads.
 */
#include "arcade/LoadOnClick.h"

#include "state/DataManager.h"
#include "ui/HudAccess.h"

namespace gb {

void LoadOnClick::LoadScene(int32_t level) {
    hud::Click();
    if (DataManager* d = DataManager::data.get()) {
        d->Save();
        d->lastScene = engine().activeScene();
    }
    engine().LoadScene(level);
}

}  // namespace gb
