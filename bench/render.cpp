// Rendered frames at 1080 x 1920 on the software target: a busy arena and a text-heavy menu.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/OffscreenTarget.h"

namespace gb {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;

std::unique_ptr<OffscreenTarget> MakeTarget(benchmark::State& state) {
    std::string error;
    auto target = OffscreenTarget::Create(kWidth, kHeight, &error);
    if (target && !target->Painter().LoadFonts(&error)) target.reset();
    if (!target) state.SkipWithError(error.c_str());
    return target;
}

void Report(benchmark::State& state, const SdlPainter& painter) {
    const SdlPainter::Stats& s = painter.GetStats();
    double frames = static_cast<double>(state.iterations());
    state.counters["geometryCalls"] = s.geometryCalls / frames;
    state.counters["triangles"] = s.triangles / frames;
}

// Rings glowing additively, 16 balls with 20-circle trails, two paddle arcs, 40 labels.
void DrawArena(Painter& p, const Camera& camera, float t) {
    p.Clear(Color::Rgb(0x0b0d1a));
    p.SetTransform(camera.WorldToPixels());
    const Vec2 centre = camera.position;
    p.Annulus(centre, 228, 232, Color::Rgb(0x3a4a80));
    p.SetBlend(BlendMode::Additive);
    for (int i = 0; i < 60; ++i) {
        Vec2 at = centre + Vec2{std::cos(i * 0.61f), std::sin(i * 0.61f)} * (40.0f + 2.8f * i);
        float r = 9 + (i % 4) * 3;
        Color c = Color::Rgb(i % 3 == 0 ? 0x40c0ff : i % 3 == 1 ? 0xff6080 : 0x80ff70);
        p.Annulus(at, r - 4, r + 5, c.WithAlpha(0.35f));
    }
    p.SetBlend(BlendMode::Alpha);
    for (int i = 0; i < 60; ++i) {
        Vec2 at = centre + Vec2{std::cos(i * 0.61f), std::sin(i * 0.61f)} * (40.0f + 2.8f * i);
        float r = 9 + (i % 4) * 3;
        p.Annulus(at, r - 2, r, Color::Rgb(0xe0f0ff));
    }
    for (int b = 0; b < 16; ++b) {
        float a = b * 0.39f + t;
        Vec2 head = centre + Vec2{std::cos(a), std::sin(a * 1.3f)} * 150.0f;
        Vec2 dir = Vec2{-std::sin(a), std::cos(a)};
        for (int k = 19; k >= 0; --k)
            p.FillCircle(head - dir * (3.0f * k), 4.0f * (1 - k / 24.0f),
                         Color::Rgb(0xffd060, 0.5f * (1 - k / 20.0f)));
        p.FillCircle(head, 5, Color::Rgb(0xffffff));
    }
    for (int side = 0; side < 2; ++side)
        p.Arc(centre, 211, 8, side * 180 + t * 57 - 20, side * 180 + t * 57 + 20,
              Color::Rgb(0xf0f0f0));
    p.SetTransform(Transform2D::Identity());
    TextStyle label{44};
    for (int i = 0; i < 40; ++i) {
        label.align = static_cast<TextAlign>(i % 3);
        p.Text("Score " + std::to_string(1000 * i + 250), {540, 60.0f + 45 * i}, label,
               Color::Rgb(0xffffff, 0.9f));
    }
}

void BM_BusyFrame(benchmark::State& state) {
    auto target = MakeTarget(state);
    if (!target) return;
    Camera camera;
    camera.viewport = {0, 0, kWidth, kHeight};
    camera.orthographicSize = 427;
    SdlPainter& p = target->Painter();
    float t = 0;
    DrawArena(p, camera, t);  // warm the glyph cache
    p.Flush();
    p.ResetStats();
    for (auto _ : state) {
        DrawArena(p, camera, t += 0.016f);
        target->Pixel(0, 0);  // waits for the renderer to finish the frame
    }
    Report(state, p);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

// A level-select page: a grid of buttons with labels, a title, and paragraphs of small text.
void DrawMenu(Painter& p) {
    p.Clear(Color::Rgb(0x10131f));
    p.SetTransform(Transform2D::Identity());
    p.Text("Choose a level", {540, 60}, {72, TextAlign::Center, true}, Color::Rgb(0xffffff));
    for (int i = 0; i < 40; ++i) {
        float x = 60 + (i % 5) * 196.0f, y = 200 + (i / 5) * 150.0f;
        p.RoundedRect({x, y, 176, 130}, 18, Color::Rgb(0x2a3350));
        p.Text(std::to_string(i + 1), {x + 88, y + 18}, {56, TextAlign::Center, true},
               Color::Rgb(0xffffff));
        p.Text("★★☆  12 500", {x + 88, y + 92}, {22, TextAlign::Center}, Color::Rgb(0xffd060));
    }
    for (int line = 0; line < 24; ++line)
        p.Text(
            "Ring breaks chain without a paddle contact; Ωμέγα Привет ÄÖÜ " + std::to_string(line),
            {40, 1440.0f + 19 * line}, {17}, Color::Rgb(0xc0c8e0));
}

void BM_TextFrame(benchmark::State& state) {
    auto target = MakeTarget(state);
    if (!target) return;
    SdlPainter& p = target->Painter();
    DrawMenu(p);
    p.Flush();
    p.ResetStats();
    for (auto _ : state) {
        DrawMenu(p);
        target->Pixel(0, 0);
    }
    Report(state, p);
}
BENCHMARK(BM_TextFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
