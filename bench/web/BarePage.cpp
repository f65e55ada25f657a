// The start-up benchmark's yardstick: a bare SDL2 + SDL_ttf page built like the game's. It
// opens the same window and renderer, draws one line of text, and reports its first frame to
// the page as the game reports its first title frame.

#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cstdio>

EM_JS(void, gb_page_scene, (int scene), {
    if (Module.gbScene) Module.gbScene(scene);
});

namespace {

SDL_Renderer* gRenderer = nullptr;
SDL_Texture* gText = nullptr;
bool gReported = false;

void Frame() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
    }
    SDL_SetRenderDrawColor(gRenderer, 7, 10, 20, 255);
    SDL_RenderClear(gRenderer);
    int w = 0, h = 0;
    SDL_QueryTexture(gText, nullptr, nullptr, &w, &h);
    SDL_Rect at{40, 40, w, h};
    SDL_RenderCopy(gRenderer, gText, nullptr, &at);
    SDL_RenderPresent(gRenderer);
    if (!gReported) {
        gReported = true;
        gb_page_scene(2);
    }
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare page: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", 0, 0, 390, 844, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    gRenderer = window ? SDL_CreateRenderer(window, -1,
                                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                       : nullptr;
    TTF_Font* font = TTF_OpenFont("/gyrebound/data/fonts/DejaVuSans.ttf", 48);
    if (!gRenderer || !font) {
        std::fprintf(stderr, "bare page: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Gyrebound", SDL_Color{255, 255, 255, 255});
    gText = SDL_CreateTextureFromSurface(gRenderer, text);
    SDL_FreeSurface(text);
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}
