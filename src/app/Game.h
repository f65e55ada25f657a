#pragma once
// Everything both front ends share: the engine with the game's scene table, the platform
// services (data folder, settings, language, audio, adverts) and drawing a frame.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace gb {

class AudioBackend;
class NullAudio;
class Painter;

class Game {
public:
    /// `audio` is the backend to use (the SDL mixer in the window, NullAudio headless).
    Game(const Options& options, std::unique_ptr<AudioBackend> audio, bool headless);
    ~Game();

    /// Opens the data folder and settings, sets the language, and loads the boot scene.
    /// Returns false with `error` set when the data folder cannot be used.
    bool Start(const std::string& dataDir, std::string* error);
    /// Sets the screen size in pixels (window resize, simulator screen).
    void SetScreenSize(int width, int height);
    void Frame(float realSeconds) { engine_.Frame(realSeconds); }
    /// Draws the world through the main camera, then the interface.
    void Render(Painter& painter);

    /// The simulated advert service's requests and consent records, for the state file.
    nlohmann::json AdLog() const;
    /// What the simulated advert service reports next ("ready", "finished", "skipped", "failed").
    void ScriptAdOutcome(const std::string& outcome);

    Engine& engine() { return engine_; }
    AudioBackend& audio() { return *audio_; }
    const Options& options() const { return options_; }

private:
    Options options_;
    Engine engine_;
    std::unique_ptr<AudioBackend> audio_;
    bool headless_;
};

}  // namespace gb
