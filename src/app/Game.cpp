/*
 * Joins the engine, physics, sound and advert service into one running game. The constructor
 * publishes the services through Platform() and registers the scenes; Start then finds the assets,
 * opens saves and settings, picks a language and loads scene 0. After that the owner queues input,
 * calls Frame to move time on and Render to draw. Pointer events are split between the advert card
 * and the engine, and gamePointers_ remembers which fingers went down on the game so that their
 * lift still reaches it.
 */
#include "app/Game.h"

#include <cstdio>

#include "arcade/LevelLoader.h"
#include "audio/GameSounds.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Services.h"
#include "platform/l10n/Localization.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Painter.h"
#include "platform/render/WorldRenderer.h"
#include "platform/storage/AssetFolder.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "scenes/SceneRegistry.h"
#include "state/DataManager.h"
#include "state/TimerDataManager.h"
#include "ui/TitleScreenMenus.h"

namespace gb {

namespace {
constexpr Color kBackground = Color::Rgb(0x070a14);

// There is no default case, so a compiler can warn when a new mode is not handled. The return
// after the switch serves Normal and keeps the function defined for a value outside the enum.
SimulatedAdService::Mode AdMode(AdsMode m) {
    switch (m) {
        case AdsMode::Offline:
            return SimulatedAdService::Mode::Offline;
        case AdsMode::Fail:
            return SimulatedAdService::Mode::Fail;
        case AdsMode::Normal:
            break;
    }
    return SimulatedAdService::Mode::Normal;
}
}  // namespace

Game::Game(const Options& options, std::unique_ptr<AudioBackend> audio, bool headless)
    : options_(options),
      engine_(options.seed),
      physics_(std::make_unique<PhysicsSystem>(engine_)),
      audio_(std::move(audio)),
      ads_(std::make_unique<SimulatedAdService>(AdMode(options.ads))),
      headless_(headless) {
    // These are borrowed pointers: Game keeps ownership, and its destructor clears them again.
    Services& s = Platform();
    s.audio = audio_.get();
    s.ads = ads_.get();
    s.headless = headless;
    RegisterScenes(engine_.scenes());
    // Keyed labels look their texts up through the localisation, again whenever it changes.
    Canvas::SetTranslator([](const std::string& key) { return Localize(key); });
    Canvas::SetParameterTest(
        [](const std::string& key) { return Localization::Instance().HasParameters(key); });
    // The listener captures this, so it has to be removed before the Game goes away; the returned
    // id is what the destructor removes it by.
    retranslateListener_ = Localization::Instance().AddRetranslateListener(
        [this](Localization::Change change) {
            // A change of parameters alone takes the narrower refresh; any other change
            // retranslates the labels in full.
            if (change == Localization::Change::Parameters)
                Canvas::RetranslateParameters(engine_);
            else
                Canvas::Retranslate(engine_);
        });
    // The engine keeps using both objects after this call, so they must stay valid until the
    // destructor sets them back to null.
    engine_.SetScreenMapper(&MainCamera());
    engine_.SetFixedStepper(physics_.get());
}

// This body runs before the members are destroyed, so each outside pointer and the listener are
// gone while audio_, ads_ and physics_ still exist. Members then die in reverse order of
// declaration: physics_, which was built on engine_, goes before it.
Game::~Game() {
    Localization::Instance().RemoveRetranslateListener(retranslateListener_);
    Platform().audio = nullptr;
    Platform().ads = nullptr;
    engine_.SetScreenMapper(nullptr);
    engine_.SetFixedStepper(nullptr);
}

bool Game::Start(const std::string& dataDir, std::string* error) {
    // The assets are checked first, and a failure there returns before the data folder is touched.
    if (!FindAssets(error) || !DataFolder::Game().Open(dataDir, error)) return false;
    // Saves cut short by a kill (phones kill apps as they lose focus, when they save) leave
    // their temporary files; without this they would pile up.
    const std::string_view ours[] = {std::string_view(DataManager::kFileName).substr(1),
                                     std::string_view(TimerDataManager::kFileName).substr(1),
                                     SettingsStore::kFileName};
    RemoveLeftoverTemporaries(DataFolder::Game().Path(), ours);
    std::string settingsError;
    // Settings that fail to open are reported but do not stop the game.
    if (!SettingsStore::Game().Open(DataFolder::Game(), &settingsError))
        std::fprintf(stderr, "gyrebound: %s\n", settingsError.c_str());
    // --lang wins; else the language chosen in the options; else English.
    std::string lang = options_.lang;
    // HasKey tells a language never chosen from a stored 0, which GetInt's fallback of 0 would
    // make look the same.
    if (lang.empty() && SettingsStore::Game().HasKey(TitleScreenMenus::kLanguageKey)) {
        const char* chosen = TitleScreenMenus::LanguageCode(
            SettingsStore::Game().GetInt(TitleScreenMenus::kLanguageKey, 0));
        // A stored number with no language code gives null; lang then stays empty and becomes
        // English below.
        if (chosen) lang = chosen;
    }
    if (lang.empty()) lang = Localization::kEnglish;
    if (auto bad = Localization::Instance().SetLanguage(lang, Platform().localeDir))
        std::fprintf(stderr, "gyrebound: %s; using English\n", bad->Describe().c_str());
    // Headless runs never sound, so their clips stay pending and cost nothing.
    if (!headless_) GameSounds().StartMaking();
    // Loading comes last, so the first scene finds the folders, settings and language already set.
    engine_.LoadSceneNow(0);
    return true;
}

bool Game::FindAssets(std::string* error) {
    Services& s = Platform();
    // Platform() outlives a single Game, so a fault left by an earlier run in this process must
    // not count against this one.
    s.fault.clear();
    s.assetsDir = AssetFolder::Find(AssetFolder::ThisProcess(options_.assets), error);
    if (s.assetsDir.empty()) return false;
    s.localeDir = s.assetsDir + "/locale";
    // Read once here so that unreadable tuning stops the game before any scene, not in one.
    BallTuning tuning;
    // The tuning read here is thrown away; only success or failure matters, and it becomes the
    // result of Start.
    return LevelLoader::LoadTuning(LevelLoader::Dir() + "/tuning.json", &tuning, error);
}

void Game::SetScreenSize(int width, int height) {
    // The camera first: what follows the change may map between the screen and the world.
    MainCamera().viewport = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    engine_.SetScreenSize(width, height);
}

void Game::Frame(float realSeconds) {
    // Adverts go first, so whatever they report is known before the engine runs the same frame.
    ads_->Pump(realSeconds);
    audio_->Update();
    engine_.Frame(realSeconds);
}

// Example: finger 1 goes down on the game and is recorded, then a card opens. Its moves are
// dropped, but its lift goes to the engine, which would otherwise think it still held. Finger 2,
// pressed on the card, goes down and up to the card alone.
void Game::QueueInput(const InputEvent& e) {
    using T = InputEvent::Type;
    bool pointer = e.type == T::PointerDown || e.type == T::PointerMove || e.type == T::PointerUp;
    if (pointer && ads_->Showing()) {
        Vec2 screen{static_cast<float>(engine_.input().screenWidth),
                    static_cast<float>(engine_.input().screenHeight)};
        bool onGame = gamePointers_.count(e.pointerId) != 0;
        if (e.type == T::PointerUp && onGame) {
            gamePointers_.erase(e.pointerId);
            engine_.QueueInput(e);
        } else if (e.type == T::PointerDown) {
            ads_->PointerDown(e.pointerId, e.pixel, screen);
        } else if (e.type == T::PointerUp) {
            ads_->PointerUp(e.pointerId, e.pixel, screen);
        }
        return;
    }
    // The card covers the game: Escape or back there must not pause, leave or quit behind it.
    if (e.type == T::KeyDown && ads_->Showing()) return;
    if (e.type == T::PointerDown) gamePointers_.insert(e.pointerId);
    if (e.type == T::PointerUp) gamePointers_.erase(e.pointerId);
    engine_.QueueInput(e);
}

nlohmann::json Game::AdLog() const {
    return ads_->Log();
}

void Game::ScriptAdOutcome(const std::string& outcome) {
    if (!ads_->Script(outcome))
        std::fprintf(stderr, "gyrebound: unknown advert outcome \"%s\"\n", outcome.c_str());
}

// The transform and clip are set first because the painter may still carry those of earlier
// drawing. Later layers cover earlier ones, so the advert card is drawn last.
void Game::Render(Painter& painter) {
    painter.SetTransform(Transform2D::Identity());
    painter.SetClip(Rect{});
    painter.Clear(kBackground);
    DrawWorld(engine_, MainCamera(), painter);
    DrawCanvases(engine_, painter);
    ads_->Draw(painter);
}

}  // namespace gb
