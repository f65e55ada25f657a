/*
 * Starts the load once, then polls it each frame and permits activation when progress reaches 0.9.
 */
#include "boot/LoadPreloaderAsync.h"

namespace gb {

void LoadPreloaderAsync::Start() {
    engine().targetFrameRate = 60;
    load_ = engine().LoadSceneAsync("Setup Scene");
}

void LoadPreloaderAsync::Update() {
    if (!load_ || load_->isDone) return;
    if (load_->progress >= 0.9f) load_->allowSceneActivation = true;
}

}  // namespace gb
