#pragma once
// The bare reference for a busy frame: what a plain SDL program draws for a scene like the
// busiest level (52 glowing rings in four turning bands, 24 bumpers, the arena, two paddles,
// 16 balls with trails, a HUD with six texts), with nothing of the game's code.

#include <SDL.h>

#include <vector>

struct BareBusy {
    /// Makes the HUD's text textures for `renderer` (SDL_ttf must be initialised).
    explicit BareBusy(SDL_Renderer* renderer);
    ~BareBusy();
    BareBusy(const BareBusy&) = delete;
    BareBusy& operator=(const BareBusy&) = delete;

    /// Draws the frame at time `t` seconds on the renderer's 1080 x 1920 target.
    void Draw(float t);
    /// Geometry submissions and triangles of the last frame.
    int calls = 0, triangles = 0;

private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> additive_, alpha_;
    std::vector<int> additiveIdx_, alphaIdx_;
    struct Label {
        SDL_Texture* texture;
        SDL_Rect at;
    };
    std::vector<Label> labels_;
};
