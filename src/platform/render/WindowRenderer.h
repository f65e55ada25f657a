#pragma once
// The renderer of the game window: SDL's OpenGL (or OpenGL ES) renderer with vsync where it
// exists, else the software renderer.

#include <functional>
#include <memory>
#include <string>

#include "platform/render/KeptFrame.h"
#include "platform/render/SdlPainter.h"

struct SDL_Window;
struct SDL_Renderer;

namespace gb {

class WindowRenderer {
public:
    /// A renderer for `window` (which must outlive it), or null with the reasons in `error`.
    static std::unique_ptr<WindowRenderer> Create(SDL_Window* window, std::string* error);
    ~WindowRenderer();
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    /// SDL's name for the renderer it got ("opengl", "software", ...).
    const std::string& Name() const { return name_; }
    bool Vsync() const { return vsync_; }
    bool Software() const { return name_ == "software"; }
    SdlPainter& Painter() { return *painter_; }
    SDL_Renderer* Renderer() const { return renderer_; }

    /// Draws a frame through `draw` and presents it, unless it shows exactly what the window
    /// already shows; true when it presented. Only what changed is redrawn where that is a
    /// small part of the screen.
    bool DrawFrame(const std::function<void(gb::Painter&)>& draw);
    /// The next frame is presented whatever it shows (after the window was uncovered, resized,
    /// or its renderer lost the contents of its textures).
    void Invalidate(bool texturesLost = false);

private:
    WindowRenderer() = default;

    SDL_Renderer* renderer_ = nullptr;
    std::string name_;
    bool vsync_ = false;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<KeptFrame> frames_;
};

}  // namespace gb
