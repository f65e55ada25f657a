#include "app/WebFrameLoop.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "app/StateDump.h"
#include "audio/GameSounds.h"
#include "platform/audio/SdlMixerAudio.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIElement.h"

// The page hides its loading bar at the first frame and times the first title frame.
EM_JS(void, gb_page_scene, (int scene), {
    if (Module.gbScene) Module.gbScene(scene);
});
EM_JS(void, gb_page_quit, (), {
    if (Module.gbQuit) Module.gbQuit();
});
// The level layouts arrive packed; the page unpacks them into the levels folder (web/pre.js).
EM_JS(void, gb_page_unpack_levels, (), {
    if (Module.gbUnpackLevels) Module.gbUnpackLevels();
});

namespace gb {

namespace {

WindowFrame* gFrame = nullptr;  // owned by the page from RunInBrowser on
SdlMixerAudio* gAudio = nullptr;
int gReportedScene = -1;
double gStepMs = 0;
double gSoundMs = 0;     // of gStepMs, making sound pieces
double gSoundShare = 0;  // gSoundMs a frame over the span gb_web_step_ms last closed
int gSteps = 0;
bool gShown = false;    // a settled scene has reached the screen
bool gLooping = false;  // the browser's animation frames call OnAnimationFrame
bool gEnded = false;

// While scenes settle (the boot and set-up scenes hand on to the title within a few frames)
// the next frame comes at once, as in the desktop loop, up to the first frame that draws a new
// scene: each would otherwise cost an animation frame. The cap keeps a load that never
// completes from running frames back to back for ever.
constexpr int kMaxSettlingFrames = 10;

bool StepFrames() {
    const Engine& engine = gFrame->game().engine();
    // Nothing before the title reads a level: the layouts are unpacked after it shows, ahead of
    // the input and scene changes of this frame, the first that could ask for one.
    static bool unpacked = false;
    if (gShown && !unpacked) {
        unpacked = true;
        gb_page_unpack_levels();
    }
    for (int i = 0; i < kMaxSettlingFrames; ++i) {
        int scene = engine.activeScene();
        if (!gFrame->Step()) return false;
        bool drewNewScene = gFrame->Presented() && engine.activeScene() != scene;
        if (!engine.Settling() || drewNewScene) break;
    }
    // Only once the scene shows do the sound pieces (one an animation frame: the browser has
    // no thread for them) and the audio device, whose context takes long to make, get a turn:
    // from the next animation frame on, as a frame's picture reaches the screen only when its
    // animation frame's work ends.
    if (gShown) {
        double start = emscripten_get_now();
        gAudio->OpenDevice();
        GameSounds().Step();
        gSoundMs += emscripten_get_now() - start;
    }
    gShown = gShown || !engine.Settling();
    return true;
}

void OnAnimationFrame() {
    double start = emscripten_get_now();
    bool goOn = StepFrames();
    gStepMs += emscripten_get_now() - start;
    ++gSteps;
    int scene = gFrame->game().engine().activeScene();
    if (scene != gReportedScene) {
        gReportedScene = scene;
        gb_page_scene(scene);
    }
    if (!goOn) {
        if (gLooping) emscripten_cancel_main_loop();
        gEnded = true;
        gb_page_quit();
    }
}

// A hidden tab gets no animation frames, so its focus loss (the round pauses, the records are
// saved) is handled at once, and the loop stays stopped until the tab shows again.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    InputEvent focus;
    focus.type = InputEvent::Type::Focus;
    focus.focused = !e->hidden;
    gFrame->QueueInput(focus);
    if (e->hidden) {
        gFrame->Step();
        emscripten_pause_main_loop();
    } else {
        gFrame->ResetClock();
        emscripten_resume_main_loop();
    }
    return EM_FALSE;
}

}  // namespace

void RunInBrowser(std::unique_ptr<WindowFrame> frame, SdlMixerAudio* audio) {
    gFrame = frame.release();
    gAudio = audio;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    // The first frames (the boot and set-up scenes handing on to the title) run now: waiting
    // for the next animation frame would leave the start idle for up to a display refresh.
    OnAnimationFrame();
    if (gEnded) return;  // the game ended in them
    // Returns at once rather than unwinding main's stack with a thrown JavaScript value: with
    // WebAssembly exceptions that value would run the destructors on the way (SDL would quit).
    // The runtime stays alive after main returns, so the loop goes on.
    gLooping = true;
    emscripten_set_main_loop(OnAnimationFrame, 0, 0);
}

}  // namespace gb

// Called from the page: the back gesture, and the browser test's and benchmark's look inside.
extern "C" {

/// The back gesture acts as Escape.
EMSCRIPTEN_KEEPALIVE void gb_web_escape() {
    gb::InputEvent e;
    e.type = gb::InputEvent::Type::KeyDown;
    e.key = gb::Key::Escape;
    if (gb::gFrame) gb::gFrame->QueueInput(e);
}

/// The simulator's state file of the running game, as JSON text.
EMSCRIPTEN_KEEPALIVE const char* gb_web_state() {
    static std::string text;
    text = gb::gFrame ? gb::BuildStateDump(gb::gFrame->game()).dump() : "null";
    return text.c_str();
}

/// "x y": the centre in canvas pixels of the shown button bound to `calls`, or "" if none.
EMSCRIPTEN_KEEPALIVE const char* gb_web_button(const char* calls) {
    static std::string text;
    text.clear();
    if (!gb::gFrame) return "";
    if (auto c = gb::FindButtonCentre(gb::gFrame->game().engine(), calls))
        text = std::to_string(c->x) + " " + std::to_string(c->y);
    return text.c_str();
}

/// "x y w h": the canvas pixel rectangle of the shown interface object `name`, or "" if none.
EMSCRIPTEN_KEEPALIVE const char* gb_web_element(const char* name) {
    static std::string text;
    text.clear();
    gb::Object* o = gb::gFrame ? gb::gFrame->game().engine().Find(name) : nullptr;
    if (auto* ui = o ? o->Get<gb::UIElement>() : nullptr) {
        gb::Rect r = ui->PixelRect();
        text = std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " +
               std::to_string(r.h);
    }
    return text.c_str();
}

/// Loads scene `n` (the benchmark's busy level).
EMSCRIPTEN_KEEPALIVE void gb_web_load_scene(int n) {
    if (gb::gFrame) gb::gFrame->game().engine().LoadScene(n);
}

/// The mean time of one frame's work (events, step, drawing, sound pieces) in ms since the
/// last call.
EMSCRIPTEN_KEEPALIVE double gb_web_step_ms() {
    double mean = gb::gSteps > 0 ? gb::gStepMs / gb::gSteps : 0;
    gb::gSoundShare = gb::gSteps > 0 ? gb::gSoundMs / gb::gSteps : 0;
    gb::gStepMs = gb::gSoundMs = 0;
    gb::gSteps = 0;
    return mean;
}

/// Of the mean that gb_web_step_ms last gave, the part spent making sound pieces (ms).
EMSCRIPTEN_KEEPALIVE double gb_web_sound_ms() { return gb::gSoundShare; }

}  // extern "C"

#endif  // __EMSCRIPTEN__
