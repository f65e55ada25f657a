#pragma once
// Turns SDL events into the engine's input events: mouse and touch as pointers (each finger its
// own id), Escape and the Android back key as Escape, focus changes and quit.

#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/core/Input.h"

namespace gb {

class SdlInput {
public:
    /// Appends the engine events for one SDL event; window size in pixels maps touch coordinates.
    void Translate(const SDL_Event& e, int windowWidth, int windowHeight,
                   std::vector<InputEvent>* out);

    /// Window pixels per SDL window coordinate (HiDPI drawables are larger than the window).
    float pixelScaleX = 1, pixelScaleY = 1;
};

}  // namespace gb
