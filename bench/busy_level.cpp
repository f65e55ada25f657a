/*
 * Brings a headless game from nothing to one repeatable moment of play. Restart does the work for
 * the constructor and for later calls: it resets the clock and the folder, steps fixed frames to
 * scene 2, loads kScene, then sends a pointer drag and asks for power-ups. The manual clock is
 * installed before a game exists and removed only after the game is gone.
 */
#include "busy_level.h"

#include <unistd.h>

#include <string>

#include "platform/audio/NullAudio.h"
#include "platform/core/Core.h"
#include "platform/physics/PhysicsSystem.h"
#include "play/GM.h"
#include "ui/UIManager.h"

namespace gb {

namespace {
constexpr int64_t kStartTicks = kUnixEpochTicks + 1'767'268'800LL * kTicksPerSecond;  // 2026-01-01 12:00
constexpr uint64_t kSeed = 1;
}  // namespace

BusyLevel::BusyLevel()
    : clock_(kStartTicks),
      dir_(std::filesystem::temp_directory_path() /
           ("gyrebound-bench-level-" + std::to_string(::getpid()))) {
    SetClock(&clock_);
    Restart();
}

BusyLevel::~BusyLevel() {
    game_.reset();
    SetClock(nullptr);
    std::filesystem::remove_all(dir_);
}

void BusyLevel::Restart() {
    game_.reset();
    clock_.SetUtc(kStartTicks);
    std::filesystem::remove_all(dir_);
    Options options;
    options.seed = kSeed;
    game_ = std::make_unique<Game>(options, std::make_unique<NullAudio>(), /*headless=*/true);
    Game& game = *game_;
    std::string error;
    game.SetScreenSize(1080, 1920);
    game.Start(dir_.string(), &error);
    Engine& e = game.engine();
    // Gives up after 600 frames, ten seconds of game time, if scene 2 never comes.
    for (int i = 0; i < 600 && e.activeScene() != 2; ++i) game.Frame(kFrame);
    e.LoadScene(kScene);
    game.Frame(kFrame);
    UIManager::instance->SwitchPaused();
    using T = InputEvent::Type;
    game.QueueInput({T::PointerDown, 1, {540, 1800}});
    for (int i = 0; i < 10; ++i) game.Frame(kFrame);
    game.QueueInput({T::PointerUp, 1, {600, 1800}});
    for (int i = 0; i < 30; ++i) game.Frame(kFrame);
    // At most eight power-ups, with 20 frames of play after each.
    for (int i = 0; i < 8 && GM::instance->ballCount < 16; ++i) {
        GM::instance->powerUp(7);
        for (int k = 0; k < 20; ++k) game.Frame(kFrame);
    }
}

int BusyLevel::Balls() const {
    return GM::instance ? GM::instance->ballCount : 0;
}

int BusyLevel::Bodies() const {
    return game_->physics().world().BodyCount();
}

}  // namespace gb
