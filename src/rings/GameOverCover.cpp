#include "rings/GameOverCover.h"

#include "play/SceneRefs.h"

namespace gb {

void GameOverCover::Start() {
    Show(gOCover, false);
}

void GameOverCover::CoverGameOver() {
    Show(gOCover, true);
}

}  // namespace gb
