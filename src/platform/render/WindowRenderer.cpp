// Window renderer selection.

#include "platform/render/WindowRenderer.h"

#include <SDL.h>

#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page answers what it can of WebGL's framebuffer checks (web/pre.js): each waits for the GPU.
EM_JS(void, gb_web_keep_framebuffer_answers, (), {
    if (Module.gbKeepFramebufferAnswers) Module.gbKeepFramebufferAnswers();
});
// ... and says at once that the renderer's shaders built, asking for the true answers later.
EM_JS(void, gb_web_answer_shader_checks, (), {
    if (Module.gbAnswerShaderChecks) Module.gbAnswerShaderChecks();
});
#endif

namespace gb {
namespace {

int DriverIndex(const char* name) {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

}  // namespace

std::unique_ptr<WindowRenderer> WindowRenderer::Create(SDL_Window* window, std::string* error) {
    if (!window) {
        if (error) *error = "no window to render to";
        return nullptr;
    }
    // SDL turns its own command batching off when a driver is picked by index; the painter
    // only draws through the renderer, so batching is safe and saves state changes.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The painter draws back to front and never tests depth: a depth buffer beside the window's
    // colours would only be cleared and kept every frame (SDL asks for one unless told not to).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    std::string why;
    SDL_Renderer* r = nullptr;
#ifdef __EMSCRIPTEN__
    gb_web_answer_shader_checks();
#endif
    // OpenGL on the desktop, OpenGL ES where that is all there is (the browser's WebGL).
    for (const char* name : {"opengl", "opengles2"}) {
        if (r) break;
        int index = DriverIndex(name);
        if (index < 0) {
            why += std::string(name) + ": not built into SDL; ";
            continue;
        }
        r = SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!r) why += std::string(name) + ": " + SDL_GetError() + "; ";
    }
    if (!r) {
        r = SDL_CreateRenderer(window, DriverIndex("software"), SDL_RENDERER_SOFTWARE);
        if (!r) {
            if (error)
                *error = "no renderer for the window (" + why + "software: " + SDL_GetError() + ")";
            return nullptr;
        }
    }
#ifdef __EMSCRIPTEN__
    gb_web_keep_framebuffer_answers();
#endif
    std::unique_ptr<WindowRenderer> w(new WindowRenderer());
    w->renderer_ = r;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0) {
        w->name_ = info.name;
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    w->painter_ = std::make_unique<SdlPainter>(r);
    w->frames_ = std::make_unique<KeptFrame>(*w->painter_);
    return w;
}

bool WindowRenderer::DrawFrame(const std::function<void(gb::Painter&)>& draw) {
    if (frames_->Draw(draw) == KeptFrame::Drawn::Nothing) return false;
    painter_->Present();
    return true;
}

void WindowRenderer::Invalidate(bool texturesLost) {
    frames_->Invalidate(texturesLost);
}

WindowRenderer::~WindowRenderer() {
    frames_.reset();  // its texture belongs to the renderer
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

}  // namespace gb
