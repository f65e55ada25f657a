#pragma once
// One frame of the game in a window: the waiting events, the game's step and the drawing. The
// desktop loop and the browser's animation frames both drive it.

#include <SDL.h>

#include <memory>
#include <vector>

#include "app/Game.h"
#include "app/WindowReport.h"
#include "platform/input/SdlInput.h"
#include "platform/render/WindowRenderer.h"

namespace gb {

class WindowFrame {
public:
    /// Takes the window and its renderer; `game` must have been started.
    WindowFrame(SDL_Window* window, std::unique_ptr<WindowRenderer> renderer,
                std::unique_ptr<Game> game);
    ~WindowFrame();
    WindowFrame(const WindowFrame&) = delete;
    WindowFrame& operator=(const WindowFrame&) = delete;

    /// Handles the waiting events, steps the game and draws; false once the game should end.
    bool Step();
    /// Hidden or minimised: a step then passes no game time and draws nothing.
    bool Hidden() const;
    /// Whether the last step drew a frame: one that would show what is shown is not drawn.
    bool Presented() const { return presented_; }
    /// Forgets the time since the last step, so a pause of the loop passes no game time.
    void ResetClock();
    /// Queues an event for the next step (the browser's visibility and back gesture).
    void QueueInput(const InputEvent& e) { game_->QueueInput(e); }

    Game& game() { return *game_; }
    WindowRenderer& renderer() { return *renderer_; }

private:
    void Resize();

    SDL_Window* window_;
    std::unique_ptr<WindowRenderer> renderer_;
    std::unique_ptr<Game> game_;
    SdlInput input_;
    std::vector<InputEvent> events_;
    int pw_ = 0, ph_ = 0, ww_ = 0, wh_ = 0;
    Uint64 last_ = 0;
    double freq_ = 1;
    bool presented_ = false;
    WindowReport report_;
};

}  // namespace gb
