// The bare reference for start-up: an SDL2 window with SDL's OpenGL renderer (software where
// there is none, as the game chooses) and one line of SDL_ttf text, drawn once. Prints the same
// start-up line as the game's GYREBOUND_STARTUP_REPORT and exits; bench_startup times both.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer || TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont(GB_FONT_PATH, 48);
    if (!font) {
        std::fprintf(stderr, "bare_window: %s\n", TTF_GetError());
        return 1;
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Gyrebound", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
    SDL_Rect at{270 - text->w / 2, 400, text->w, text->h};
    SDL_FreeSurface(text);
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
    }
    SDL_SetRenderDrawColor(renderer, 7, 10, 20, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_RenderPresent(renderer);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::printf("startup: first frame (%s renderer)\n", info.name);
    std::fflush(stdout);
    SDL_DestroyTexture(texture);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
