#include "platform/render/WindowIcon.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

namespace gb {

bool SetWindowIcon(SDL_Window* window, const std::string& path) {
#ifdef __EMSCRIPTEN__
    // A page's icons come from its manifest; the browser build links no image library.
    (void)window;
    (void)path;
    return false;
#else
    constexpr int kSize = 64;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(file, kSize, kSize);
    SDL_RWclose(file);
    if (!icon) return false;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    return true;
#endif
}

}  // namespace gb
