// Two seconds of play of the busiest level (10-18: 52 rings, the ball split by multi-ball,
// score pickups raining from broken rings) through the engine, its physics and the round's
// behaviours, against bare Box2D stepping a copy of the very same bodies through the same game
// time. Both start from the same moment every run (see BusyLevel). The bare world replays, body
// for body, what the game's world held: the bodies there at the start, those the game added
// (pickups, shots) and removed (broken rings, caught pickups) at the step it did, without the
// shapes the game had switched off; static or kinematic bodies the game placed (rings turned
// with their bands in other levels, paddles) are kinematic there and follow the game's poses.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "busy_level.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace gb {
namespace {

constexpr float kStep = 0.02f;
constexpr int kFrames = 120;  // two seconds of play from the busy start
constexpr int kRuns = 20;     // stretches measured per benchmark run

using Clock = std::chrono::steady_clock;

// Copies `from` into `world` with the fixtures `keep` accepts; the copy's type is `type`.
template <class Keep>
b2Body* CopyBody(b2World& world, const b2Body& from, b2BodyType type, Keep keep) {
    b2BodyDef def;
    def.type = type;
    def.position = from.GetPosition();
    def.angle = from.GetAngle();
    def.linearVelocity = from.GetLinearVelocity();
    def.angularVelocity = from.GetAngularVelocity();
    def.linearDamping = from.GetLinearDamping();
    def.angularDamping = from.GetAngularDamping();
    def.allowSleep = from.IsSleepingAllowed();
    def.awake = from.IsAwake();
    def.fixedRotation = from.IsFixedRotation();
    def.bullet = from.IsBullet();
    def.gravityScale = from.GetGravityScale();
    b2Body* copy = world.CreateBody(&def);
    for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) {
        if (!keep(*f)) continue;
        b2FixtureDef fd;
        fd.shape = f->GetShape();
        fd.friction = f->GetFriction();
        fd.restitution = f->GetRestitution();
        fd.restitutionThreshold = f->GetRestitutionThreshold();
        fd.density = f->GetDensity();
        fd.isSensor = f->IsSensor();
        fd.filter = f->GetFilterData();
        copy->CreateFixture(&fd);
    }
    return copy;
}

// A body is still the one first seen while it keeps its type, its first shape and which of
// its shapes are on (Box2D reuses the memory of removed bodies; a shape switched on or off
// changes what the copy should hold).
struct Identity {
    b2BodyType type;
    b2Shape::Type shape;
    float radius;
    uint64_t on;
    template <class On>
    static Identity Of(const b2Body& b, On isOn) {
        const b2Fixture* f = b.GetFixtureList();
        uint64_t bits = 0;
        int i = 0;
        for (const b2Fixture* g = f; g; g = g->GetNext(), ++i)
            if (isOn(*g)) bits |= uint64_t{1} << (i % 64);
        return {b.GetType(), f ? f->GetType() : b2Shape::e_typeCount,
                f ? f->GetShape()->m_radius : 0, bits};
    }
    bool operator==(const Identity&) const = default;
};

// The level's bodies as the game had them through one stretch: those at its start, those it
// added and removed at each step, and the poses it gave the ones it places.
struct Recording {
    struct Entry {
        const b2Body* copy;  // in `bodies`, as the game had it when it first showed
        int born;            // the step before which it appears (0: there from the start)
        int gone = -1;       // the step before which it goes, or -1
        bool moves = false;  // a static or kinematic body the game placed during the stretch
        std::vector<b2Transform> poses;  // after each step from `born` on
    };
    b2World bodies{b2Vec2(0, 0)};  // never stepped: each bare run copies from it
    std::vector<Entry> entries;
    int steps = 0;
    int ballsAtStart = 0, ballsAtEnd = 0, bodiesAtStart = 0;

    explicit Recording(BusyLevel& level) {
        Game& game = level.game();
        const b2World& source = game.physics().world().Box2dWorld();
        struct Live {
            size_t entry;
            Identity identity;
            bool seen;
        };
        std::unordered_map<const b2Body*, Live> live;
        auto on = [&](const b2Fixture& f) { return game.physics().world().IsOn(f); };
        // Bodies take part once they are on and have a shape (a spawned object's shapes come
        // with the next step).
        auto scan = [&](int step) {
            for (auto& [b, l] : live) l.seen = false;
            for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
                if (!b->IsEnabled() || !b->GetFixtureList()) continue;
                auto it = live.find(b);
                if (it != live.end() && it->second.identity == Identity::Of(*b, on)) {
                    Entry& e = entries[it->second.entry];
                    it->second.seen = true;
                    const b2Transform& was = e.poses.empty() ? e.copy->GetTransform() : e.poses.back();
                    const b2Transform& now = b->GetTransform();
                    if (b->GetType() != b2_dynamicBody &&
                        (now.p != was.p || now.q.s != was.q.s || now.q.c != was.q.c))
                        e.moves = true;
                    e.poses.push_back(now);
                    continue;
                }
                if (it != live.end()) {
                    entries[it->second.entry].gone = step;
                    live.erase(it);
                }
                live[b] = {entries.size(), Identity::Of(*b, on), true};
                // Shapes the game has switched off take part in nothing: the copy goes without them.
                entries.push_back({CopyBody(bodies, *b, b->GetType(), on), step});
            }
            for (auto it = live.begin(); it != live.end();) {
                if (it->second.seen) {
                    ++it;
                    continue;
                }
                entries[it->second.entry].gone = step;
                it = live.erase(it);
            }
        };
        scan(0);
        bodiesAtStart = static_cast<int>(entries.size());
        ballsAtStart = level.Balls();

        struct Recorder final : FixedStepper {
            FixedStepper* inner;
            std::function<void()> after;
            void FixedStep(float dt) override {
                inner->FixedStep(dt);
                after();
            }
        } recorder;
        recorder.inner = &game.physics();
        recorder.after = [&] { scan(++steps); };
        game.engine().SetFixedStepper(&recorder);
        for (int i = 0; i < kFrames; ++i) game.Frame(BusyLevel::kFrame);
        game.engine().SetFixedStepper(&game.physics());
        ballsAtEnd = level.Balls();
    }

    int Count(bool (*pick)(const Entry&)) const {
        int n = 0;
        for (const Entry& e : entries) n += pick(e);
        return n;
    }
};

// Made once, from a level of its own that is gone before any benchmark builds one.
const Recording& TheRecording() {
    static const std::unique_ptr<Recording> recording = [] {
        BusyLevel level;
        return std::make_unique<Recording>(level);
    }();
    return *recording;
}

// The frames of one stretch, kept out of line so that a profiler can pick them out.
[[gnu::noinline]] void PlayStretch(BusyLevel& level) {
    for (int i = 0; i < kFrames; ++i) level.game().Frame(BusyLevel::kFrame);
}

void BM_LevelFrame(benchmark::State& state) {
    const Recording& rec = TheRecording();
    BusyLevel level;
    for (auto _ : state) {
        level.Restart();
        if (level.Balls() != rec.ballsAtStart || level.Bodies() < rec.bodiesAtStart) {
            state.SkipWithError("the level did not start as recorded");
            break;
        }
        auto t0 = Clock::now();
        PlayStretch(level);
        std::chrono::duration<double> took = Clock::now() - t0;
        state.SetIterationTime(took.count() / kFrames);
        if (level.Balls() != rec.ballsAtEnd) {
            state.SkipWithError("the level did not play as recorded");
            break;
        }
    }
    state.counters["balls"] = rec.ballsAtStart;
    state.counters["ballsAtEnd"] = rec.ballsAtEnd;
    state.counters["bodies"] = rec.bodiesAtStart;
}
BENCHMARK(BM_LevelFrame)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMicrosecond);

// The recorded bodies in a world of their own, with no listener and no engine around them.
struct BareWorld {
    b2World world{b2Vec2(0, 0)};
    std::vector<b2Body*> bodies;  // per entry of the recording, while it is in the world

    explicit BareWorld(const Recording& rec) : bodies(rec.entries.size(), nullptr) {
        for (size_t i = 0; i < rec.entries.size(); ++i)
            if (rec.entries[i].born == 0) Add(rec, i);
    }
    void Add(const Recording& rec, size_t i) {
        const Recording::Entry& e = rec.entries[i];
        bodies[i] = CopyBody(world, *e.copy, e.moves ? b2_kinematicBody : e.copy->GetType(),
                             [](const b2Fixture&) { return true; });
    }
};

// At each step the bodies the game removed go, those it added come, and each placed body is
// sent to the pose the game gave it.
[[gnu::noinline]] void StepStretch(BareWorld& bare, const Recording& rec) {
    for (int k = 0; k < rec.steps; ++k) {
        for (size_t i = 0; i < rec.entries.size(); ++i) {
            const Recording::Entry& e = rec.entries[i];
            if (e.gone == k) {
                bare.world.DestroyBody(bare.bodies[i]);
                bare.bodies[i] = nullptr;
            } else if (e.born == k && k > 0) {
                bare.Add(rec, i);
            }
            b2Body* b = bare.bodies[i];
            if (!b || !e.moves) continue;
            const b2Transform& to = e.poses[static_cast<size_t>(k - e.born)];
            float turn = std::remainder(to.q.GetAngle() - b->GetAngle(), 2 * b2_pi);
            b->SetLinearVelocity((1 / kStep) * (to.p - b->GetPosition()));
            b->SetAngularVelocity(turn / kStep);
        }
        bare.world.Step(kStep, 8, 3);
    }
}

void BM_BareBox2dStep(benchmark::State& state) {
    const Recording& rec = TheRecording();
    for (auto _ : state) {
        BareWorld bare(rec);
        auto t0 = Clock::now();
        StepStretch(bare, rec);
        std::chrono::duration<double> took = Clock::now() - t0;
        state.SetIterationTime(took.count() / rec.steps);
    }
    state.counters["bodies"] = rec.bodiesAtStart;
    state.counters["added"] = rec.Count([](const auto& e) { return e.born > 0; });
    state.counters["removed"] = rec.Count([](const auto& e) { return e.gone >= 0; });
    state.counters["placed"] = rec.Count([](const auto& e) { return e.moves; });
}
BENCHMARK(BM_BareBox2dStep)->UseManualTime()->Iterations(kRuns * 20)->Unit(benchmark::kMicrosecond);

}  // namespace

double StepsPerFrame() {
    const Recording& rec = TheRecording();
    return static_cast<double>(rec.steps) / kFrames;
}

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
        const double stepsPerFrame = gb::StepsPerFrame();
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
