// Rendered frames at 1080 x 1920 on the software target: a busy arena and a text-heavy menu
// drawn straight through the painter, and the same arena built from world visuals (shape
// sprites, particle trails, text meshes) drawn through DrawWorld.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ShapeSprite.h"
#include "platform/render/TextMesh.h"
#include "platform/render/WorldRenderer.h"

namespace gb {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// Returns null after marking the benchmark as failed, so a caller only has to return before its
// timing loop.
std::unique_ptr<OffscreenTarget> MakeTarget(benchmark::State& state) {
    std::string error;
    auto target = OffscreenTarget::Create(kWidth, kHeight, &error);
    // A target without fonts is dropped as well, so one null check covers both failures and the
    // message comes from whichever step failed.
    if (target && !target->Painter().LoadFonts(&error)) target.reset();
    if (!target) state.SkipWithError(error.c_str());
    return target;
}

void Report(benchmark::State& state, const SdlPainter& painter) {
    const SdlPainter::Stats& s = painter.GetStats();
    // Turns totals into per-frame figures, which holds only if the stats were reset right before
    // the timed loop: 600 calls over 20 iterations give 30.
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
    // All glows are drawn before all crisp rings, so the blend mode changes twice per frame rather
    // than twice for each of the 60 rings.
    p.SetBlend(BlendMode::Additive);
    for (int i = 0; i < 60; ++i) {
        // A spiral: each ring is 0.61 radians further round and 2.8 units further out, from 40 to
        // about 205. The second loop repeats the formula, and the two must agree or the rings
        // leave their glows.
        Vec2 at = centre + Vec2{std::cos(i * 0.61f), std::sin(i * 0.61f)} * (40.0f + 2.8f * i);
        // Radii cycle through 9, 12, 15 and 18. For 9 the glow spans 5 to 14 and the crisp ring 7
        // to 9.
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
        // Sixteen balls 0.39 radians apart spread over nearly a full turn; t moves them all along
        // together.
        float a = b * 0.39f + t;
        Vec2 head = centre + Vec2{std::cos(a), std::sin(a * 1.3f)} * 150.0f;
        // The direction of travel on a plain circle, already of unit length. The trail is a
        // straight line behind the ball, not its real path.
        Vec2 dir = Vec2{-std::sin(a), std::cos(a)};
        // Drawn from the tail forward, so the larger, more opaque circles land on top. The last
        // one (k = 19) is 57 units back with radius about 0.83 and alpha 0.025; k = 0 has radius 4
        // and alpha 0.5.
        for (int k = 19; k >= 0; --k)
            p.FillCircle(head - dir * (3.0f * k), 4.0f * (1 - k / 24.0f),
                         Color::Rgb(0xffd060, 0.5f * (1 - k / 20.0f)));
        p.FillCircle(head, 5, Color::Rgb(0xffffff));
    }
    // Two arcs of 40 degrees, half a turn apart, both turning by 57 degrees per unit of t.
    for (int side = 0; side < 2; ++side)
        p.Arc(centre, 211, 8, side * 180 + t * 57 - 20, side * 180 + t * 57 + 20,
              Color::Rgb(0xf0f0f0));
    // Back to plain pixels for the labels, which would otherwise be placed in arena units.
    p.SetTransform(Transform2D::Identity());
    TextStyle label{44};
    for (int i = 0; i < 40; ++i) {
        label.align = static_cast<TextAlign>(i % 3);
        // The text differs from label to label but not from frame to frame, so the warm-up frame
        // has already drawn every glyph the timed ones need. The labels run from y = 60 to 1815,
        // inside the target.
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
    // Flush comes before the reset so that the warm-up frame's drawing is finished and stays out
    // of the per-frame counters.
    p.Flush();
    p.ResetStats();
    for (auto _ : state) {
        // Advancing t moves the balls and paddles, so no two timed frames are quite alike.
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
    // Five columns by eight rows: i = 7 is column 2, row 1, at x = 452, y = 350. The last row ends
    // at 1380, above the paragraphs that start at 1440.
    for (int i = 0; i < 40; ++i) {
        float x = 60 + (i % 5) * 196.0f, y = 200 + (i / 5) * 150.0f;
        p.RoundedRect({x, y, 176, 130}, 18, Color::Rgb(0x2a3350));
        p.Text(std::to_string(i + 1), {x + 88, y + 18}, {56, TextAlign::Center, true},
               Color::Rgb(0xffffff));
        p.Text("★★☆  12 500", {x + 88, y + 92}, {22, TextAlign::Center}, Color::Rgb(0xffd060));
    }
    // Greek, Cyrillic and accented letters make the text draw on more than the ASCII glyphs; the
    // lines sit 19 pixels apart, from 1440 to 1877.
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
        // Reading a pixel back forces the frame to be finished, so the time covers the drawing and
        // not just the queuing of it.
        target->Pixel(0, 0);
    }
    Report(state, p);
}
BENCHMARK(BM_TextFrame)->Unit(benchmark::kMillisecond);

// ---- the same arena from world visuals

/// Turns its object at a constant rate, as the game's spinning groups and paddles do.
class Spin : public Behaviour {
public:
    float speed = 0;
    void Update() override { object()->localRotation += speed * Time::deltaTime; }
};

/// Moves a ball round a looping path so that its trail is drawn as in play.
class Orbit : public Behaviour {
public:
    Vec2 centre;
    float radius = 150, phase = 0;
    void Update() override {
        phase += Time::deltaTime;
        // Replaces the position outright each frame, so wherever the object was created does not
        // matter after the first update.
        object()->localPosition = {centre + Vec2{std::cos(phase), std::sin(phase * 1.3f)} * radius,
                                   0};
    }
};

// Hands back the object, and its new sprite through the pointer. The position counts from the
// parent, or from the world when the parent is null.
Object* WithSprite(Engine& e, const char* name, Vec2 at, Object* parent, ShapeSprite** sprite) {
    Object* o = e.Create(name, parent);
    o->localPosition = {at, 0};
    *sprite = o->Add<ShapeSprite>();
    return o;
}

void BuildWorldArena(Engine& e) {
    const Vec2 centre{484.5f, 267.5f};
    // Reused for every sprite below: each WithSprite call points it at the new one, so shapes must
    // be added before the next call.
    ShapeSprite* s = nullptr;
    WithSprite(e, "arena", centre, nullptr, &s);
    s->Add(VectorShape::Annulus(228, 232, Color::Rgb(0x3a4a80)).WithGlow(10, 0.6f));

    Object* rotor = e.Create("rotor");
    rotor->localPosition = {centre, 0};
    rotor->Add<Spin>()->speed = 20;
    const unsigned kinds[] = {0x40c0ff, 0xff6080, 0x80ff70, 0xffc040};
    for (int g = 0; g < 5; ++g) {
        Object* group = e.Create("group", rotor);
        group->Add<Spin>()->speed = g % 2 ? 30.0f : -45.0f;
        for (int r = 0; r < 10; ++r) {
            // The same layout as the physics benchmark: circles of radius 60 to 200, with ten
            // rings 36 degrees apart on each.
            Vec2 at = Vec2{0, 60 + 35.0f * g}.Rotated(36.0f * r);
            WithSprite(e, "ring", at, group, &s);
            s->blend = BlendMode::Additive;
            Color c = Color::Rgb(kinds[(g + r) % 4]);
            // A breakable ring of two layers with its neon halo.
            s->Add(VectorShape::Annulus(9, 12, c).WithGlow(6));
            s->Add(VectorShape::Annulus(5, 7, c.WithAlpha(0.6f)));
        }
    }
    Object* paddles = WithSprite(e, "paddles", centre, nullptr, &s);
    paddles->Add<Spin>()->speed = 57;
    for (float side : {-90.0f, 90.0f}) {
        s->Add(VectorShape::Arc(211, 8, side - 18, side + 18, Color::Rgb(0xe8f0ff)).WithGlow(6));
        s->Add(VectorShape::Arc(213, 2, side - 14, side + 14, Color::Rgb(0xffffff)));
    }
    for (int b = 0; b < 16; ++b) {
        Object* ball = WithSprite(e, "ball", centre, nullptr, &s);
        s->Add(VectorShape::Circle(6, Color::Rgb(0xffffff)).WithGlow(4));
        auto* orbit = ball->Add<Orbit>();
        orbit->centre = centre;
        orbit->phase = 0.39f * b;
        ParticlePresets::BallTrail(*ball);
    }
    Object* hint = e.Create("hint");
    hint->localPosition = {484.5f, -20, 5};
    ParticlePresets::TouchHint(*hint);
    for (int i = 0; i < 6; ++i) {
        Object* o = e.Create("score", nullptr);
        o->localPosition = {centre + Vec2{-150.0f + 60 * i, 120.0f - 40 * i}, -6};
        auto* text = o->Add<TextMesh>();
        text->text = std::to_string(250 * (i + 1));
        text->size = 18;
        text->bold = true;
        text->color = Color::Rgb(0xffe080);
    }
    e.Awaken();
}

// The arena as the game builds it: 50 glowing rings in spinning groups under a turning parent,
// 16 balls with trails, the paddle assembly, a touch hint and floating texts.
void BM_WorldFrame(benchmark::State& state) {
    auto target = MakeTarget(state);
    if (!target) return;
    Engine engine;
    Camera camera;
    camera.viewport = {0, 0, kWidth, kHeight};
    camera.orthographicSize = 427;
    BuildWorldArena(engine);
    for (int i = 0; i < 30; ++i) engine.Frame(1 / 60.0f);  // trails filled, ripples under way
    SdlPainter& p = target->Painter();
    DrawWorld(engine, camera, p);  // warm the glyph cache
    p.Flush();
    p.ResetStats();
    for (auto _ : state) {
        // The engine's own frame is left out of the time; only clearing, drawing and the read-back
        // count. It still has to run, so that each drawn frame shows a new state.
        state.PauseTiming();
        engine.Frame(1 / 60.0f);
        state.ResumeTiming();
        p.Clear(Color::Rgb(0x0b0d1a));
        DrawWorld(engine, camera, p);
        target->Pixel(0, 0);
    }
    Report(state, p);
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
    // Must come before SDL_Init, which is when the driver is chosen. The dummy driver lets this
    // run on a machine with no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Comes last: each benchmark's target is a local that is already destroyed by the time SDL
    // shuts down.
    SDL_Quit();
    return 0;
}
