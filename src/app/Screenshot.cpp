#include "app/Screenshot.h"

#include <SDL.h>

#include "app/Game.h"
#include "platform/render/OffscreenTarget.h"

namespace gb {

bool SaveScreenshot(Game& game, const std::string& path, int width, int height,
                    std::string* error) {
    // The dummy video driver lets SDL's software renderer run with no display.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            *error = std::string("cannot start SDL: ") + SDL_GetError();
            return false;
        }
    }
    auto target = OffscreenTarget::Create(width, height, error);
    if (!target) return false;
    game.Render(target->Painter());
    return target->SavePng(path, error);
}

}  // namespace gb
