#pragma once
// A headless game brought through boot and set-up into a level scene, with physics stepping,
// for the round-play tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TestTempDir.h"
#include "app/Game.h"
#include "platform/core/WallClock.h"
#include "arcade/LevelData.h"
#include "platform/audio/NullAudio.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "play/BallMove.h"
#include "play/GM.h"
#include "ui/UIManager.h"


namespace gb::test {

class RoundFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // A wall clock that stands still, so timers depend on the test's steps, not on how fast
    // the machine runs them.
    void SetUp() override { SetClock(&clock_); }
    void TearDown() override {
        SetClock(nullptr);
        physics_ = nullptr;
        game_.reset();
        std::filesystem::remove_all(dir_);
    }

    ManualClock clock_{639'032'400'000'000'000};  // a fixed noon

    /// Boots, then enters `scene` on a screen of `w` x `h` pixels, unpaused unless asked.
    void Enter(int scene, int w = 1080, int h = 1920, bool unpause = true) {
        dir_ = UniqueTempDir("gb_round_");
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Options o;
        o.mode = RunMode::Sim;
        o.seed = 7;
        game_ = std::make_unique<Game>(o, std::make_unique<NullAudio>(), true);
        physics_ = PhysicsSystem::Of(game_->engine());
        game_->SetScreenSize(w, h);
        std::string error;
        ASSERT_TRUE(game_->Start(dir_.string(), &error)) << error;
        for (int i = 0; i < 30 && e().activeScene() != 2; ++i) Step();
        ASSERT_EQ(e().activeScene(), 2);
        e().LoadSceneNow(scene);
        Step();
        ASSERT_TRUE(GM::instance) << "scene " << scene << " has no round manager";
        if (unpause && UIManager::instance) {
            UIManager::instance->InstPanelDeactive();  // first-visit help panel
            UIManager::instance->isPaused = false;
            UIManager::instance->PauseGame(false);
        }
        Step();
    }

    Engine& e() { return game_->engine(); }
    GM& gm() { return *GM::instance; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) game_->Frame(kFrame);
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }

    /// A finger at window pixel (x, y): down, or moved, or lifted.
    void Finger(InputEvent::Type type, float x, float y) {
        InputEvent ev;
        ev.type = type;
        ev.pixel = {x, y};
        game_->QueueInput(ev);
    }
    /// Press below the arena and lift again: the ball launches.
    void Launch() {
        Finger(InputEvent::Type::PointerDown, 540, 1700);
        Step();
        Finger(InputEvent::Type::PointerUp, 540, 1700);
        Step(2);
    }

    Object* Ball() { return gm().cloneBall[0].get(); }
    BallMove* BallMover() { return Ball() ? Ball()->Get<BallMove>() : nullptr; }
    Rigidbody* BallBody() { return Ball() ? Ball()->Get<Rigidbody>() : nullptr; }

    std::filesystem::path dir_;
    std::unique_ptr<Game> game_;
    PhysicsSystem* physics_ = nullptr;  // the game's own
};

}  // namespace gb::test
