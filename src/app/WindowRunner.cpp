#include "app/WindowRunner.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/FramePacer.h"
#include "app/Game.h"
#include "app/WebFrameLoop.h"
#include "app/WindowFrame.h"
#include "platform/audio/SdlMixerAudio.h"
#include "platform/core/Services.h"
#include "platform/render/WindowIcon.h"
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

// Started from a menu there is no terminal to read: the reason is shown in a message box too.
void ShowFault(SDL_Window* window, const std::string& why) {
    std::fprintf(stderr, "gyrebound: %s\n", why.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Gyrebound", why.c_str(), window);
}

std::string DefaultDataDir() {
    char* pref = SDL_GetPrefPath("Gyrebound", "Gyrebound");
    std::string dir = pref ? pref : "";
    SDL_free(pref);
    return dir;
}

}  // namespace

int RunWindow(const Options& o) {
#ifdef __EMSCRIPTEN__
    // In the browser the game goes on after this returns (RunInBrowser), so SDL stays started.
    SdlSession& sdl = *new SdlSession;
#else
    SdlSession sdl;
#endif
    if (!sdl.ok) {
        std::fprintf(stderr, "gyrebound: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    // Without a display SDL falls back to drivers that show nothing: the game would run unseen.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        std::fprintf(stderr,
                     "gyrebound: no display to show a window on (SDL video driver \"%s\"); "
                     "to run without one use `gyrebound sim`\n",
                     driver.c_str());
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

#ifdef __EMSCRIPTEN__
    // Making the browser's audio context takes long: the title shows first (RunInBrowser).
    auto audio = std::make_unique<SdlMixerAudio>(SdlMixerAudio::Open::Later);
#else
    auto audio = std::make_unique<SdlMixerAudio>();
#endif
    [[maybe_unused]] SdlMixerAudio* device = audio.get();
    auto game = std::make_unique<Game>(o, std::move(audio), /*headless=*/false);
    // The frame sets the screen size, which the boot scene needs, before the game starts.
    auto frame = std::make_unique<WindowFrame>(window, std::move(renderer), std::move(game));
    std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    if (dataDir.empty()) {
        std::fprintf(stderr, "gyrebound: no data folder (give one with --data-dir)\n");
        return 1;
    }
    if (!frame->game().Start(dataDir, &error)) {
        ShowFault(window, error);
        return 1;
    }
    frame->ResetClock();  // the first step passes no time spent starting
#ifdef __EMSCRIPTEN__
    RunInBrowser(std::move(frame), device);  // the browser's animation frames go on from here
    return 0;
#else
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 paced = SDL_GetPerformanceCounter();
    bool iconSet = false;
    while (frame->Step()) {
        // Drawing the icon from its picture waits until the first screen has been shown.
        if (!iconSet && frame->Presented() && !frame->game().engine().Settling()) {
            SetWindowIcon(window, Platform().assetsDir + "/icons/gyrebound.svg");
            iconSet = true;
        }
        // Hidden or minimised: sleep until something happens.
        if (frame->Hidden()) SDL_WaitEvent(nullptr);
        // While scenes settle the next frame comes at once; a frame that was not drawn waited
        // for no display, so the timer alone holds the rate.
        const Engine& engine = frame->game().engine();
        if (!engine.Settling()) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - paced) / freq;
            double wait = FramePacer::SleepFor(spent, engine.targetFrameRate,
                                               frame->renderer().Vsync() && frame->Presented());
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
        paced = SDL_GetPerformanceCounter();
    }
    // A level file that went missing or was refused ends the game with its reason.
    if (!Platform().fault.empty()) {
        ShowFault(window, Platform().fault);
        return 1;
    }
    return 0;
#endif
}

}  // namespace gb
