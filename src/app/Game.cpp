#include "app/Game.h"

#include <cstdio>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Services.h"
#include "platform/l10n/Localization.h"
#include "platform/render/Painter.h"
#include "platform/render/WorldRenderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "scenes/SceneRegistry.h"

namespace gb {

namespace {
constexpr Color kBackground = Color::Rgb(0x070a14);
}

Game::Game(const Options& options, std::unique_ptr<AudioBackend> audio, bool headless)
    : options_(options), engine_(options.seed), audio_(std::move(audio)), headless_(headless) {
    Services& s = Platform();
    s.audio = audio_.get();
    s.headless = headless;
    s.localeDir = std::string(GB_SOURCE_DIR) + "/data/locale";
    RegisterScenes(engine_.scenes());
    engine_.SetScreenMapper(&MainCamera());
}

Game::~Game() {
    Platform().audio = nullptr;
    engine_.SetScreenMapper(nullptr);
}

bool Game::Start(const std::string& dataDir, std::string* error) {
    if (!DataFolder::Game().Open(dataDir, error)) return false;
    std::string settingsError;
    if (!SettingsStore::Game().Open(DataFolder::Game(), &settingsError))
        std::fprintf(stderr, "gyrebound: %s\n", settingsError.c_str());
    if (!options_.lang.empty()) {
        if (auto bad = Localization::Instance().SetLanguage(options_.lang, Platform().localeDir))
            std::fprintf(stderr, "gyrebound: %s; using English\n", bad->Describe().c_str());
    }
    engine_.LoadSceneNow(0);
    return true;
}

void Game::SetScreenSize(int width, int height) {
    engine_.input().screenWidth = width;
    engine_.input().screenHeight = height;
    MainCamera().viewport = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
}

nlohmann::json Game::AdLog() const {
    return {{"shown", nlohmann::json::array()}, {"consent", nlohmann::json::array()}};
}

void Game::ScriptAdOutcome(const std::string&) {}

void Game::Render(Painter& painter) {
    painter.SetTransform(Transform2D::Identity());
    painter.SetClip(Rect{});
    painter.Clear(kBackground);
    DrawWorld(engine_, MainCamera(), painter);
    DrawCanvases(engine_, painter);
}

}  // namespace gb
