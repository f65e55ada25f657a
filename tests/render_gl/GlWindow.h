#pragma once
// A window drawn by SDL's OpenGL renderer, for the checks that run under Xvfb. Either part may
// be missing (no display, no OpenGL driver); the check then skips.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace gb {

struct GlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    GlWindow(int w, int h, Uint32 flags = 0) {
        window = SDL_CreateWindow("test", 0, 0, w, h, flags);
        for (int i = 0, n = window ? SDL_GetNumRenderDrivers() : 0; i < n && !renderer; ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl")
                renderer = SDL_CreateRenderer(window, i, SDL_RENDERER_ACCELERATED);
        }
    }
    ~GlWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// Why a check cannot run here, or null when it can.
    const char* Missing() const {
        return !window ? "no display" : !renderer ? "no OpenGL renderer" : nullptr;
    }
    /// The renderer's output and its size; empty if it cannot be read.
    std::vector<std::uint32_t> Pixels(int* w, int* h) const {
        SDL_GetRendererOutputSize(renderer, w, h);
        std::vector<std::uint32_t> px(static_cast<std::size_t>(*w) * *h);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), *w * 4))
            px.clear();
        return px;
    }
};

/// How many of the colour channels of two ARGB pixels lie more than `tolerance` apart.
inline int ChannelsApart(std::uint32_t a, std::uint32_t b, int tolerance) {
    int apart = 0;
    for (int shift : {0, 8, 16})
        apart += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > tolerance;
    return apart;
}

}  // namespace gb
