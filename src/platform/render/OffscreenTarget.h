#pragma once
// Offscreen drawing target: a memory surface with SDL's software renderer, readable and
// savable as PNG. Needs no display (works with SDL_VIDEODRIVER=dummy).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/SdlPainter.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace gb {

class OffscreenTarget {
public:
    static constexpr int kMaxSide = 16384;

    /// A target of width x height pixels, or null with the reason in `error`.
    static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string* error);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// The painter that draws on this target.
    SdlPainter& Painter() { return *painter_; }
    SDL_Renderer* Renderer() const { return renderer_; }

    /// Colour of one pixel after everything drawn so far; transparent black outside.
    Rgba8 Pixel(int x, int y);
    /// Every pixel, RGBA, top row first.
    std::vector<Rgba8> ReadPixels();
    /// Writes the target as a PNG file; false with the reason in `error`.
    bool SavePng(const std::string& path, std::string* error);

private:
    OffscreenTarget() = default;
    void Sync();  // submits the painter's batch and SDL's queue so the surface is current

    int width_ = 0, height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace gb
