#pragma once
// A headless game brought through boot and set-up into a play scene, with scripted taps on the
// interface: a tap finds the shown button bound to a call and presses its centre, so panels
// over it still block it. Chill and Challenge are stand-in scenes made of the play HUD and a
// round manager.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TapButton.h"
#include "TestTempDir.h"
#include "app/Game.h"
#include "arcade/ArcadeSpecificMenuItems.h"
#include "arcade/LevelData.h"
#include "arcade/LevelManager.h"
#include "boot/SceneIndex.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/WallClock.h"
#include "platform/l10n/TextFormat.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "play/GM.h"
#include "scenes/LevelHud.h"
#include "scenes/templates/Templates.h"
#include "state/DataManager.h"
#include "state/TimerDataManager.h"
#include "ui/OpenRandomWindows.h"
#include "ui/UIManager.h"

namespace gb::test {

class HudFixture : public ::testing::Test {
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

    /// Boots to the title screen; `prepare` may then change the records before `scene` opens.
    template <class Prepare>
    void Enter(int scene, Prepare prepare) {
        Boot();
        prepare(*DataManager::data, *TimerDataManager::instance);
        Load(scene);
    }
    void Enter(int scene) {
        Enter(scene, [](DataManager&, TimerDataManager&) {});
    }

    void Boot() {
        dir_ = UniqueTempDir("gb_hud_");
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        StartGame();
    }

    /// Quits and starts the game again on the same data folder.
    void Restart() {
        physics_ = nullptr;
        game_.reset();
        StartGame();
    }

    void StartGame() {
        Options o;
        o.mode = RunMode::Sim;
        o.seed = 11;
        o.lang = lang_;
        game_ = std::make_unique<Game>(o, std::make_unique<NullAudio>(), true);
        physics_ = PhysicsSystem::Of(game_->engine());
        game_->SetScreenSize(static_cast<int>(screen_.x), static_cast<int>(screen_.y));
        std::string error;
        ASSERT_TRUE(game_->Start(dir_.string(), &error)) << error;
        for (int i = 0; i < 30 && e().activeScene() != scene::kTitle; ++i) Step();
        ASSERT_EQ(e().activeScene(), scene::kTitle);
        RegisterStandIns();
    }

    /// Opens `scene` now and runs its first frame.
    void Load(int scene) {
        e().LoadSceneNow(scene);
        Step();
        ASSERT_TRUE(UIManager::instance) << "scene " << scene << " has no interface";
    }

    /// Stand-ins for the scenes other issues build: Chill, Challenge, and an empty arcade
    /// choice screen to arrive at.
    void RegisterStandIns() {
        for (int index : {scene::kChill, scene::kChallenge})
            if (!e().scenes().Find(index))
                e().scenes().Register(index, "Play " + std::to_string(index), [index](Engine& en) {
                    LevelHudRefs hud;
                    BuildPlayHud(en, index, hud);
                    Object* round = en.Create("GM");
                    round->localPosition = {484.5f, 267.5f, 0};
                    GM* gm = round->Add<GM>();
                    gm->paddle = PaddleAssemblyTemplate();
                    gm->ball = BallTemplate(BallTuning{});
                    gm->normalPaddleEx = NormalPaddlePiecesTemplate();
                    gm->paddleExtentions = WidePaddlePiecesTemplate();
                    WireRoundManager(*gm, hud);
                });
        if (!e().scenes().Find(scene::kArcadeChoice))
            e().scenes().Register(scene::kArcadeChoice, "Choice", [](Engine&) {});
    }

    Engine& e() { return game_->engine(); }
    GM& gm() { return *GM::instance; }
    UIManager& ui() { return *UIManager::instance; }
    ArcadeSpecificMenuItems& menus() { return *ArcadeSpecificMenuItems::instance; }
    OpenRandomWindows& windows() { return *OpenRandomWindows::instance; }
    LevelManager* refsLevelManager() { return e().FindBehaviour<LevelManager>(); }
    DataManager& data() { return *DataManager::data; }
    TimerDataManager& timers() { return *TimerDataManager::instance; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) game_->Frame(kFrame);
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }

    /// Taps the centre of the shown button bound to `calls` and runs the frame; false if no
    /// such button is shown.
    bool Tap(const std::string& calls) {
        if (!QueueTap(*game_, calls)) return false;
        Step();
        return true;
    }
    bool CanTap(const std::string& calls) { return FindButtonCentre(e(), calls).has_value(); }

    void Key(Key k) {
        InputEvent ev;
        ev.type = InputEvent::Type::KeyDown;
        ev.key = k;
        game_->QueueInput(ev);
        Step();
    }
    void Focus(bool focused) {
        InputEvent ev;
        ev.type = InputEvent::Type::Focus;
        ev.focused = focused;
        game_->QueueInput(ev);
        Step();
    }

    /// Ends the round as the last paddle's loss does.
    void GameOver() {
        gm().paddlesLeft = 0;
        gm().CheckGameOver();
        Step();
    }

    /// Closes the level's instruction panel if it is showing.
    void DismissInstructions() { Tap("UIManager.InstPanelDeactive()"); }
    /// Dismisses instructions and begins the round.
    void Begin() {
        DismissInstructions();
        ASSERT_TRUE(Tap("UIManager.SwitchPaused()"));
        Step();
    }

    static bool Shown(const Ref<Object>& o) { return o && o->IsShown(); }
    /// Switched on, whether or not the window around it is open.
    static bool Active(const Ref<Object>& o) { return o && o->activeSelf(); }
    static std::string Text(const Ref<Label>& l) { return l ? l->text() : std::string("<none>"); }

    std::string lang_;             ///< language code for the next start; empty is English
    Vec2 screen_{1080, 1920};      ///< window size in pixels for the next start
    std::filesystem::path dir_;
    std::unique_ptr<Game> game_;
    PhysicsSystem* physics_ = nullptr;  // the game's own
};

}  // namespace gb::test
