// One simulated frame of a busy arena (50 breakable rings in five spinning groups, 16 balls in
// flight) through the engine, its physics components and the round's behaviours, against the
// bare Box2D step of the same bodies; and one software-rendered 1080 x 1920 frame of it.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "arcade/LevelFile.h"
#include "platform/core/Core.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/WorldRenderer.h"
#include "play/InsideCircleEdgeCollider.h"
#include "scenes/templates/Templates.h"

namespace gb {
namespace {

constexpr int kGroups = 5, kRingsPerGroup = 10, kBalls = 16;
constexpr float kFrame = 1.0f / 60;

struct BusyArena {
    Engine engine{3};
    PhysicsSystem physics{engine};

    BusyArena() {
        engine.SetFixedStepper(&physics);
        LevelFile level;
        BuildArena(engine, level);
        // A wall beyond the paddles keeps the balls in play for as long as the benchmark runs.
        Object* wall = engine.Create("Wall");
        wall->localPosition = Vec3(arena::kCentre, 0);
        wall->Add<InsideCircleEdgeCollider>()->Radius = LevelFile::kArenaRadius - 8;
        for (int g = 0; g < kGroups; ++g) {
            RingGroup group{"g" + std::to_string(g), {}, 12.0f * (g % 2 ? -1 : 1) * (g + 1)};
            const float d = 40.0f + 30.0f * static_cast<float>(g);
            Object* pivot = BuildRingGroup(engine, group, arena::kCentre);
            for (int i = 0; i < kRingsPerGroup; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / kRingsPerGroup;
                RingSpec ring;
                ring.radius = 7;
                ring.strength = 1000;  // standing for the whole run
                BuildBreakableRing(engine, ring,
                                   arena::kCentre + Vec2{std::cos(a), std::sin(a)} * d, pivot);
            }
        }
        Template ball = BallTemplate(BallTuning{});
        for (int i = 0; i < kBalls; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / kBalls;
            Object* b =
                engine.Spawn(ball, Vec3(arena::kCentre + Vec2{std::cos(a), std::sin(a)} * 200, 0));
            auto* body = b->Get<Rigidbody>();
            body->SetKinematic(false);
            body->SetVelocity(Vec2{-std::sin(a), std::cos(a)} * 300 +
                              Vec2{std::cos(a), std::sin(a)} * -120);
        }
        engine.Awaken();
        for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
    }
};

void BM_ArenaFrame(benchmark::State& state) {
    BusyArena arena;
    for (auto _ : state) arena.engine.Frame(kFrame);
    state.counters["bodies"] = arena.physics.world().BodyCount();
}
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMicrosecond);

// The same bodies straight on Box2D, in metres (10 world units each): 50 rings on five
// kinematic turning bodies, 16 bullet balls, one wall loop; one 0.02 s step per frame.
void BM_BareBox2dStep(benchmark::State& state) {
    b2World world(b2Vec2(0, 0));
    b2BodyDef wallDef;
    b2Body* wall = world.CreateBody(&wallDef);
    b2Vec2 loop[32];
    for (int i = 0; i < 32; ++i) {
        const float a = -2 * kPi * static_cast<float>(i) / 32;
        loop[i] = {22.4f * std::cos(a), 22.4f * std::sin(a)};
    }
    b2ChainShape chain;
    chain.CreateLoop(loop, 32);
    wall->CreateFixture(&chain, 0);
    for (int g = 0; g < kGroups; ++g) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.angularVelocity = 12.0f * (g % 2 ? -1 : 1) * (g + 1) * kDegToRad;
        b2Body* pivot = world.CreateBody(&def);
        const float d = 4.0f + 3.0f * static_cast<float>(g);
        for (int i = 0; i < kRingsPerGroup; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / kRingsPerGroup;
            b2CircleShape c;
            c.m_radius = 0.7f;
            c.m_p = {d * std::cos(a), d * std::sin(a)};
            b2FixtureDef f;
            f.shape = &c;
            f.restitution = 1;
            pivot->CreateFixture(&f);
        }
    }
    for (int i = 0; i < kBalls; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kBalls;
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = true;
        def.position = {20 * std::cos(a), 20 * std::sin(a)};
        def.linearVelocity = {-30 * std::sin(a) - 12 * std::cos(a),
                              30 * std::cos(a) - 12 * std::sin(a)};
        b2Body* b = world.CreateBody(&def);
        b2CircleShape c;
        c.m_radius = 0.7f;
        b2FixtureDef f;
        f.shape = &c;
        f.restitution = 1;
        f.friction = 0;
        b->CreateFixture(&f);
    }
    for (auto _ : state) world.Step(0.02f, 8, 3);
    // A 60 fps frame holds 0.83 fixed steps on average.
    state.counters["stepsPerFrame"] = kFrame / 0.02f;
}
BENCHMARK(BM_BareBox2dStep)->Unit(benchmark::kMicrosecond);

void BM_ArenaRenderFrame(benchmark::State& state) {
    BusyArena arena;
    std::string error;
    auto target = OffscreenTarget::Create(1080, 1920, &error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    Camera camera;
    camera.orthographicSize = 16.0f / 9 * 331.25f;
    camera.viewport = {0, 0, 1080, 1920};
    for (auto _ : state) {
        arena.engine.Frame(kFrame);
        target->Painter().SetTransform(Transform2D::Identity());
        target->Painter().Clear(Color::Rgb(0x070a14));
        DrawWorld(arena.engine, camera, target->Painter());
        target->Painter().Present();
    }
}
BENCHMARK(BM_ArenaRenderFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gb

namespace {
// The console output, plus the ratio of the arena frame to the bare Box2D step.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.benchmark_name() == "BM_ArenaFrame") frame_ = r.GetAdjustedRealTime();
            if (r.benchmark_name() == "BM_BareBox2dStep") step_ = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (frame_ > 0 && step_ > 0)
            std::printf("arena frame / bare Box2D step: %.2f\n", frame_ / step_);
    }

private:
    double frame_ = 0, step_ = 0;
};
}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
