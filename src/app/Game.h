#pragma once
// Everything both front ends share: the engine with the game's scene table, the platform
// services (data folder, settings, language, audio, adverts) and drawing a frame.

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace gb {

class AudioBackend;
class NullAudio;
class Painter;
class PhysicsSystem;
class SimulatedAdService;

class Game {
public:
    /// `audio` is the backend to use (the SDL mixer in the window, NullAudio headless).
    Game(const Options& options, std::unique_ptr<AudioBackend> audio, bool headless);
    ~Game();

    /// Finds the game's data (--assets, GYREBOUND_ASSETS, beside the program, the source tree in
    /// development), opens the data folder and settings, sets the language, and loads the boot
    /// scene. Returns false with `error` set when the game's data is missing or unreadable or
    /// the data folder cannot be used.
    bool Start(const std::string& dataDir, std::string* error);
    /// Sets the screen size in pixels (window resize, simulator screen).
    void SetScreenSize(int width, int height);
    /// Pumps the advert service (its notifications arrive here), then runs the engine's frame.
    void Frame(float realSeconds);
    /// Queues an input event for the next frame; while an advert card shows, pointer events go
    /// to the card instead (a finger already down on the game may still lift there) and keys
    /// are dropped.
    void QueueInput(const InputEvent& e);
    /// Draws the world through the main camera, then the interface, then any advert card.
    void Render(Painter& painter);

    /// The simulated advert service's requests and consent records, for the state file.
    nlohmann::json AdLog() const;
    /// What the simulated advert service reports next ("ready", "finished", "skipped", "failed").
    void ScriptAdOutcome(const std::string& outcome);

    Engine& engine() { return engine_; }
    AudioBackend& audio() { return *audio_; }
    PhysicsSystem& physics() { return *physics_; }
    SimulatedAdService& ads() { return *ads_; }
    const Options& options() const { return options_; }

private:
    bool FindAssets(std::string* error);

    Options options_;
    Engine engine_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<SimulatedAdService> ads_;
    std::set<int64_t> gamePointers_;  // pointers pressed on the game and not yet lifted
    bool headless_;
    int retranslateListener_ = 0;
};

}  // namespace gb
