// One 1080 x 1920 frame of the busiest level (10-18: 52 rings in turning bands, 16 balls in
// play) as the game draws it, against the bare busy program (bare_busy.cpp), in SDL's software
// renderer and in its OpenGL renderer. The OpenGL cases need a display (scripts/bench runs this
// under Xvfb) and are skipped without one. Prints game / bare per renderer.
// `--save-frames DIR` also writes each case's last frame to DIR as a PNG, to compare looks.
// `--iterations N` draws exactly N frames per case: two runs with different N, under
// callgrind, give a frame's instructions free of the set-up's.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/Game.h"
#include "bare_busy.h"
#include "busy_level.h"
#include "platform/render/KeptFrame.h"
#include "platform/render/SdlPainter.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr float kFrame = gb::BusyLevel::kFrame;
std::string saveDir;  // where --save-frames writes the last frames; empty: nowhere

// A 1080 x 1920 target: a memory surface for software, a window for OpenGL.
struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    explicit Target(bool gl) {
        if (!gl) {
            surface =
                SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
            return;
        }
        window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, 0);
        if (!window) return;
        for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl")
                renderer = SDL_CreateRenderer(window, i, SDL_RENDERER_ACCELERATED);
        }
    }
    ~Target() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (surface) SDL_FreeSurface(surface);
    }
    // Waits until the frame is drawn: reading a pixel back drains the renderer.
    void Finish() {
        Uint32 pixel;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        if (window) SDL_RenderPresent(renderer);
    }
    // Writes what is on the target to saveDir/NAME.png, if asked to.
    void Save(const std::string& name, bool gl) {
        if (saveDir.empty()) return;
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return;
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                                 s->pitch) == 0) {
            std::string path = saveDir + "/" + name + (gl ? "_gl.png" : "_sw.png");
            if (IMG_SavePNG(s, path.c_str()) != 0) std::fprintf(stderr, "%s\n", IMG_GetError());
        }
        SDL_FreeSurface(s);
    }
};

bool Usable(benchmark::State& state, const Target& target, bool gl) {
    if (target.renderer) return true;
    state.SkipWithError(gl ? "no OpenGL renderer (needs a display)" : "no software renderer");
    return false;
}

void BM_Level1018Frame(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    Target target(gl);
    if (!Usable(state, target, gl)) return;
    gb::BusyLevel level;
    gb::SdlPainter painter(target.renderer);
    painter.LoadFonts(nullptr);
    level.game().Render(painter);  // warms the caches
    target.Finish();
    painter.ResetStats();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A few seconds of play, then the same start again, so that the arena stays as busy.
        if (++frames % 180 == 0) level.Restart();
        level.game().Frame(kFrame);
        state.ResumeTiming();
        level.game().Render(painter);
        painter.Flush();
        target.Finish();
    }
    // Drawn again without presenting, so that the read-back finds the frame.
    level.game().Render(painter);
    painter.Flush();
    target.Save("level", gl);
    const auto& s = painter.GetStats();
    double n = static_cast<double>(state.iterations());
    state.counters["geometryCalls"] = s.geometryCalls / n;
    state.counters["triangles"] = s.triangles / n;
    state.counters["painted"] = s.picturesPainted / n;
    state.counters["balls"] = level.Balls();
    state.SetLabel(gl ? "opengl" : "software");
}

// The same frames as the window draws them: recorded, compared with the last one shown (which
// finds most of the screen changed in play) and replayed.
void BM_Level1018WindowFrame(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    Target target(gl);
    if (!Usable(state, target, gl)) return;
    gb::BusyLevel level;
    gb::SdlPainter painter(target.renderer);
    painter.LoadFonts(nullptr);
    gb::KeptFrame frames(painter);
    auto draw = [&level](gb::Painter& p) { level.game().Render(p); };
    frames.Draw(draw);  // warms the caches
    target.Finish();
    int frameCount = 0, whole = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++frameCount % 180 == 0) level.Restart();
        level.game().Frame(kFrame);
        state.ResumeTiming();
        whole += frames.Draw(draw) == gb::KeptFrame::Drawn::Whole;
        painter.Flush();
        target.Finish();
    }
    state.counters["whole"] = whole / static_cast<double>(state.iterations());
    state.SetLabel(gl ? "opengl" : "software");
}

void BM_BareBusyFrame(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    Target target(gl);
    if (!Usable(state, target, gl)) return;
    BareBusy bare(target.renderer);
    float t = 0;
    bare.Draw(t);
    target.Finish();
    for (auto _ : state) {
        bare.Draw(t += kFrame);
        target.Finish();
    }
    bare.Draw(t);
    target.Save("bare", gl);
    state.counters["geometryCalls"] = bare.calls;
    state.counters["triangles"] = bare.triangles;
    state.SetLabel(gl ? "opengl" : "software");
}

// The console output, then the game's frame over the bare one per renderer.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // With repetitions, the median stands for the case.
            bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.error_occurred || (r.run_type != Run::RT_Iteration && !median)) continue;
            const std::string& f = r.run_name.function_name;
            auto& into = f == "BM_Level1018Frame"  ? game_
                         : f == "BM_BareBusyFrame" ? bare_
                                                   : window_;
            into[r.run_name.args] = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [args, bare] : bare_) {
            auto it = game_.find(args);
            if (it == game_.end() || bare <= 0) continue;
            std::printf("level 10-18 frame / bare busy frame, %s: %.1f / %.1f ms = %.2f\n",
                        args == "gl:1" ? "opengl" : "software", it->second, bare,
                        it->second / bare);
        }
        for (const auto& [args, window] : window_) {
            auto it = game_.find(args);
            if (it == game_.end() || it->second <= 0) continue;
            std::printf(
                "level 10-18 frame as the window draws it / drawn directly, %s: "
                "%.1f / %.1f ms = %.2f\n",
                args == "gl:1" ? "opengl" : "software", window, it->second, window / it->second);
        }
    }

private:
    std::map<std::string, double> game_, bare_, window_;
};

}  // namespace

int main(int argc, char** argv) {
    // Without a display only the software cases run.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    }
    if (TTF_Init() != 0) return 1;
    benchmark::Initialize(&argc, argv);
    long iterations = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--save-frames") saveDir = argv[i + 1];
        if (std::string(argv[i]) == "--iterations") iterations = std::atol(argv[i + 1]);
    }
    for (auto [name, fn] : {std::pair{"BM_Level1018Frame", &BM_Level1018Frame},
                            std::pair{"BM_Level1018WindowFrame", &BM_Level1018WindowFrame},
                            std::pair{"BM_BareBusyFrame", &BM_BareBusyFrame}}) {
        auto* b = benchmark::RegisterBenchmark(name, fn);
        b->Arg(0)->Arg(1)->ArgName("gl")->Unit(benchmark::kMillisecond);
        if (iterations > 0) b->Iterations(iterations);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
