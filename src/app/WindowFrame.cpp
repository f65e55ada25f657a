#include "app/WindowFrame.h"

namespace gb {

WindowFrame::WindowFrame(SDL_Window* window, std::unique_ptr<WindowRenderer> renderer,
                         std::unique_ptr<Game> game)
    : window_(window),
      renderer_(std::move(renderer)),
      game_(std::move(game)),
      last_(SDL_GetPerformanceCounter()),
      freq_(static_cast<double>(SDL_GetPerformanceFrequency())) {
    Resize();
}

WindowFrame::~WindowFrame() {
    game_.reset();
    renderer_.reset();
    SDL_DestroyWindow(window_);
}

void WindowFrame::Resize() {
    SDL_GetRendererOutputSize(renderer_->Renderer(), &pw_, &ph_);
    SDL_GetWindowSize(window_, &ww_, &wh_);
    game_->SetScreenSize(pw_, ph_);
}

bool WindowFrame::Hidden() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void WindowFrame::ResetClock() {
    last_ = SDL_GetPerformanceCounter();
}

bool WindowFrame::Step() {
    if (game_->engine().quitRequested()) return false;
    const bool hidden = Hidden();
    SDL_Event ev;
    while (SDL_PollEvent(&ev) == 1) {
        if (ev.type == SDL_WINDOWEVENT && (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            Resize();
        if (ev.type == SDL_WINDOWEVENT || ev.type == SDL_RENDER_TARGETS_RESET ||
            ev.type == SDL_RENDER_DEVICE_RESET)
            renderer_->Invalidate(ev.type != SDL_WINDOWEVENT);
        input_.pixelScaleX = ww_ > 0 ? static_cast<float>(pw_) / ww_ : 1;
        input_.pixelScaleY = wh_ > 0 ? static_cast<float>(ph_) / wh_ : 1;
        events_.clear();
        input_.Translate(ev, pw_, ph_, &events_);
        for (auto& e : events_) game_->QueueInput(e);
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last_) / freq_;
    last_ = now;
    if (hidden) dt = 0;  // no game time passes while nobody can see it
    game_->Frame(static_cast<float>(dt));
    presented_ = false;
    if (hidden) return !game_->engine().quitRequested();
    presented_ = renderer_->DrawFrame([this](Painter& p) { game_->Render(p); });
    if (report_.AfterFrame(*game_, renderer_->Name(), presented_)) return false;
    return !game_->engine().quitRequested();
}

}  // namespace gb
