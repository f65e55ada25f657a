/*
 * Quits the game after saving the player record, if present.
 */
#include "ui/QuitOnClick.h"

#include "state/DataManager.h"

namespace gb {

void QuitOnClick::QuitGame() {
    if (DataManager::data) DataManager::data->Save();
    engine().Quit();
}

}  // namespace gb
