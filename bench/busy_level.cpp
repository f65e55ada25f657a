#include "busy_level.h"

#include <string>

#include "platform/audio/NullAudio.h"
#include "platform/core/Core.h"
#include "play/GM.h"
#include "ui/UIManager.h"

namespace gb {

BusyLevel::BusyLevel()
    : game(Options{}, std::make_unique<NullAudio>(), /*headless=*/true),
      dir(std::filesystem::temp_directory_path() /
          ("gyrebound-bench-level-" + std::to_string(::getpid()))) {
    std::string error;
    std::filesystem::remove_all(dir);
    game.SetScreenSize(1080, 1920);
    game.Start(dir.string(), &error);
    Restart();
}

BusyLevel::~BusyLevel() {
    std::filesystem::remove_all(dir);
}

void BusyLevel::Restart() {
    Engine& e = game.engine();
    for (int i = 0; i < 600 && e.activeScene() != 2; ++i) game.Frame(kFrame);
    e.LoadScene(kScene);
    game.Frame(kFrame);
    UIManager::instance->SwitchPaused();
    using T = InputEvent::Type;
    game.QueueInput({T::PointerDown, 1, {540, 1800}});
    for (int i = 0; i < 10; ++i) game.Frame(kFrame);
    game.QueueInput({T::PointerUp, 1, {600, 1800}});
    for (int i = 0; i < 30; ++i) game.Frame(kFrame);
    for (int i = 0; i < 8 && GM::instance->ballCount < 16; ++i) {
        GM::instance->powerUp(7);
        for (int k = 0; k < 20; ++k) game.Frame(kFrame);
    }
}

int BusyLevel::Balls() const {
    return GM::instance ? GM::instance->ballCount : 0;
}

}  // namespace gb
