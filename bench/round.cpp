// One simulated frame of the busiest level (10-18: 52 rings in turning bands, the balls split
// by multi-ball) through the engine, its physics and the round's behaviours, against bare
// Box2D stepping a copy of the very same bodies: the level's world cloned body by body, with
// the bodies the engine turns made kinematic at the speed they turn.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "busy_level.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace gb {
namespace {

constexpr float kStep = 0.02f;
constexpr int kRestartEvery = 180;  // frames of play, then the same start again
constexpr int kResetEvery = 30;     // bare steps, then the bodies back where they started

void BM_LevelFrame(benchmark::State& state) {
    BusyLevel level;
    int frames = 0;
    for (auto _ : state) {
        if (++frames % kRestartEvery == 0) {
            state.PauseTiming();
            level.Restart();
            state.ResumeTiming();
        }
        level.game.Frame(BusyLevel::kFrame);
    }
    state.counters["balls"] = level.Balls();
    state.counters["bodies"] = level.game.physics().world().BodyCount();
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

// The level's bodies in a world of their own, with no listener and no engine around them.
struct BareCopy {
    b2World world{b2Vec2(0, 0)};
    struct Start {
        b2Body* body;
        b2Vec2 position, velocity;
        float angle, spin;
    };
    std::vector<Start> starts;

    explicit BareCopy(BusyLevel& level) {
        const b2World& source = level.game.physics().world().Box2dWorld();
        std::map<const b2Body*, std::pair<b2Vec2, float>> before;
        for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext())
            before[b] = {b->GetPosition(), b->GetAngle()};
        level.game.Frame(kStep);  // one step: shows which bodies the engine moves, and how fast
        for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
            if (!b->IsEnabled()) continue;
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.bullet = b->IsBullet();
            def.fixedRotation = b->IsFixedRotation();
            auto it = before.find(b);
            if (def.type == b2_staticBody && it != before.end()) {
                b2Vec2 moved = def.position - it->second.first;
                float turned = def.angle - it->second.second;
                if (moved.LengthSquared() > 0 || turned != 0) {
                    def.type = b2_kinematicBody;
                    def.linearVelocity = (1 / kStep) * moved;
                    def.angularVelocity = turned / kStep;
                }
            }
            b2Body* copy = world.CreateBody(&def);
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.density = f->GetDensity();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                copy->CreateFixture(&fd);
            }
            starts.push_back({copy, def.position, def.linearVelocity, def.angle,
                              def.angularVelocity});
        }
    }

    void Reset() {
        for (const Start& s : starts) {
            s.body->SetTransform(s.position, s.angle);
            s.body->SetLinearVelocity(s.velocity);
            s.body->SetAngularVelocity(s.spin);
        }
    }
};

void BM_BareBox2dStep(benchmark::State& state) {
    BusyLevel level;
    BareCopy bare(level);
    int steps = 0;
    for (auto _ : state) {
        if (++steps % kResetEvery == 0) {
            state.PauseTiming();
            bare.Reset();
            state.ResumeTiming();
        }
        bare.world.Step(kStep, 8, 3);
    }
    state.counters["bodies"] = bare.world.GetBodyCount();
}
BENCHMARK(BM_BareBox2dStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gb

namespace {
// The console output, then the level's frame over bare Box2D for the same game time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.error_occurred || (r.run_type != Run::RT_Iteration && !median)) continue;
            const std::string& name = r.run_name.function_name;
            if (name == "BM_LevelFrame") frame_ = r.GetAdjustedRealTime();
            if (name == "BM_BareBox2dStep") step_ = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // A 60 fps frame holds 0.83 fixed steps of 0.02 s on average.
        const double stepsPerFrame = gb::BusyLevel::kFrame / 0.02;
        if (frame_ > 0 && step_ > 0)
            std::printf(
                "level 10-18 frame / bare Box2D over the same game time (%.2f steps): %.2f\n",
                stepsPerFrame, frame_ / (step_ * stepsPerFrame));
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
