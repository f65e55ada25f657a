// Software-rendered memory surface.

#include "platform/render/OffscreenTarget.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

namespace gb {

// Each step that fails returns through `fail`, and the half-built target is then freed by its
// destructor, which therefore has to cope with a missing painter, renderer or surface.
std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height,
                                                         std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::unique_ptr<OffscreenTarget>();
    };
    // Both ends are inclusive: 1 and 16384 pass, 0 and 16385 are refused before anything is
    // allocated.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return fail("offscreen target size " + std::to_string(width) + "x" +
                    std::to_string(height) + " is outside 1.." + std::to_string(kMaxSide));
    std::unique_ptr<OffscreenTarget> t(new OffscreenTarget());
    t->width_ = width;
    t->height_ = height;
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!t->surface_) return fail(std::string("cannot create surface: ") + SDL_GetError());
    t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    if (!t->renderer_)
        return fail(std::string("cannot create software renderer: ") + SDL_GetError());
    t->painter_ = std::make_unique<SdlPainter>(t->renderer_);
    return t;
}

OffscreenTarget::~OffscreenTarget() {
    painter_.reset();  // its atlas textures belong to the renderer
    // The renderer draws into the surface's memory, so it goes before the surface does.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// The order matters: the painter's batch must reach SDL's queue before that queue is run into the
// surface, or the last shapes would be missing from what is read.
void OffscreenTarget::Sync() {
    painter_->Flush();
    SDL_RenderFlush(renderer_);
}

Rgba8 OffscreenTarget::Pixel(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    Sync();
    SDL_LockSurface(surface_);
    // Rows are pitch bytes apart, which may be more than width * 4, so the offset is counted in
    // bytes: pixel (3, 2) lies at 2 * pitch + 12.
    Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                y * surface_->pitch + x * 4);
    SDL_UnlockSurface(surface_);
    Rgba8 c;
    SDL_GetRGBA(p, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

std::vector<Rgba8> OffscreenTarget::ReadPixels() {
    Sync();
    std::vector<Rgba8> out(static_cast<size_t>(width_) * height_);
    // RGBA32 fixes the order of bytes in memory, red first, whatever the machine's endianness. The
    // output rows are packed at width * 4 bytes, without the surface's padding.
    SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4);
    return out;
}

bool OffscreenTarget::SavePng(const std::string& path, std::string* error) {
    Sync();
#ifdef __EMSCRIPTEN__
    // The web build carries no PNG writer: screenshots are the simulator's, on the desktop.
    if (error) *error = "cannot write " + path + ": this build writes no PNG files";
    return false;
#else
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        if (error) *error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
#endif
}

}  // namespace gb
