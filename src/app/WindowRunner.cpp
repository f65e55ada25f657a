#include "app/WindowRunner.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/WindowReport.h"
#include "platform/audio/SdlMixerAudio.h"
#include "platform/input/SdlInput.h"
#include "platform/render/WindowRenderer.h"

namespace gb {

std::chrono::steady_clock::time_point ProcessStart() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

namespace {

struct SdlSession {
    bool ok = false;
    SdlSession() {
        SDL_SetHint(SDL_HINT_ORIENTATIONS,
                    "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    }
    ~SdlSession() { SDL_Quit(); }
};

std::string DefaultDataDir() {
    char* pref = SDL_GetPrefPath("Gyrebound", "Gyrebound");
    std::string dir = pref ? pref : "";
    SDL_free(pref);
    return dir;
}

}  // namespace

int RunWindow(const Options& o) {
    SdlSession sdl;
    if (!sdl.ok) {
        std::fprintf(stderr, "gyrebound: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow("Gyrebound", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.windowWidth,
                         o.windowHeight, flags);
    if (!window) {
        std::fprintf(stderr, "gyrebound: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    std::string error;
    auto renderer = WindowRenderer::Create(window, &error);
    if (!renderer) {
        std::fprintf(stderr, "gyrebound: %s\n", error.c_str());
        SDL_DestroyWindow(window);
        return 1;
    }

    std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    if (dataDir.empty()) {
        std::fprintf(stderr, "gyrebound: no data folder (give one with --data-dir)\n");
        return 1;
    }
    int code = 0;
    {
        Game game(o, std::make_unique<SdlMixerAudio>(), /*headless=*/false);
        int pw = 0, ph = 0, ww = 0, wh = 0;
        auto resize = [&] {
            SDL_GetRendererOutputSize(renderer->Renderer(), &pw, &ph);
            SDL_GetWindowSize(window, &ww, &wh);
            game.SetScreenSize(pw, ph);
        };
        resize();
        if (!game.Start(dataDir, &error)) {
            std::fprintf(stderr, "gyrebound: %s\n", error.c_str());
            code = 1;
        }
        WindowReport report;
        SdlInput input;
        std::vector<InputEvent> events;
        Uint64 last = SDL_GetPerformanceCounter();
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        while (code == 0 && !game.engine().quitRequested()) {
            // Hidden or minimised: draw nothing and sleep until something happens.
            Uint32 wflags = SDL_GetWindowFlags(window);
            bool hidden = (wflags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
            SDL_Event ev;
            bool have = hidden ? SDL_WaitEvent(&ev) == 1 : SDL_PollEvent(&ev) == 1;
            while (have) {
                if (ev.type == SDL_WINDOWEVENT && (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                    resize();
                if (ev.type == SDL_WINDOWEVENT || ev.type == SDL_RENDER_TARGETS_RESET ||
                    ev.type == SDL_RENDER_DEVICE_RESET)
                    renderer->Invalidate(ev.type != SDL_WINDOWEVENT);
                input.pixelScaleX = ww > 0 ? static_cast<float>(pw) / ww : 1;
                input.pixelScaleY = wh > 0 ? static_cast<float>(ph) / wh : 1;
                events.clear();
                input.Translate(ev, pw, ph, &events);
                for (auto& e : events) game.QueueInput(e);
                have = SDL_PollEvent(&ev) == 1;
            }
            Uint64 now = SDL_GetPerformanceCounter();
            double dt = static_cast<double>(now - last) / freq;
            last = now;
            if (hidden) dt = 0;  // no game time passes while nobody can see it
            game.Frame(static_cast<float>(dt));
            if (hidden) continue;
            // A frame that would show what is already shown is not drawn at all.
            bool presented = renderer->DrawFrame([&](Painter& p) { game.Render(p); });
            if (report.AfterFrame(game, renderer->Name(), presented)) break;
            if ((!renderer->Vsync() || !presented) && !game.engine().Settling()) {
                int fps = game.engine().targetFrameRate > 0 ? game.engine().targetFrameRate : 60;
                double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
                double wait = 1.0 / fps - spent;
                if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
            }
        }
    }
    renderer.reset();
    SDL_DestroyWindow(window);
    return code;
}

}  // namespace gb
