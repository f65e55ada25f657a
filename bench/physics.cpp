// Step cost of a busy arena (16 balls, 50 rings) through the adapter and through bare Box2D
// built the same way, with the rings standing still or turning in groups; prints the ratio.
// Then the engine's PhysicsSystem over a scene of ring objects in spinning groups under a
// turning parent, against the bare adapter world moving the same bodies by hand.
// On a busy machine, steadier: --benchmark_repetitions=6 --benchmark_enable_random_interleaving

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using gb::Vec2;

// Lengths here are in game units and seconds; M() converts them to metres for the bare world,
// while the adapter and the engine take them as they are.
constexpr Vec2 kCentre{484.5f, 267.5f};
// Also turns degrees per second into degrees per step: a spin of 30 gives 30 * 0.02 = 0.6 degrees.
constexpr float kStep = 0.02f;
constexpr float kArenaRadius = 260;
constexpr float kRingRadius = 12;
constexpr float kBallRadius = 6;
constexpr float kBallSpeed = 300;
constexpr int kBalls = 16;
constexpr int kGroups = 5;  // circles of rings about the centre, one group each
constexpr int kRingsPerGroup = 10;
constexpr float kUnits = gb::PhysicsWorld::kUnitsPerMetre;
// Box2D's own solver adds speed; the bare world is put back to speed this often so that both
// worlds keep simulating the same kind of play.
constexpr int kResetEvery = 1000;

// Points start at the top, (0, radius), and go round in equal turns. The first point is not
// repeated at the end, because both loop builders close the shape themselves. With 32 points, i =
// 8 gives a quarter turn: (radius, 0) clockwise, (-radius, 0) otherwise.
std::vector<Vec2> Circle(float radius, int points, bool clockwise) {
    std::vector<Vec2> out;
    for (int i = 0; i < points; ++i) {
        float a = 2 * gb::kPi * static_cast<float>(i) / static_cast<float>(points);
        out.push_back({std::sin(a) * radius, std::cos(a) * radius});
        // Mirroring x reverses the winding but keeps the same set of points. Winding matters
        // because a Box2D chain is one-sided: the clockwise arena wall collides on its inside, the
        // counter-clockwise rings on their outside.
        if (!clockwise) out.back().x = -out.back().x;
    }
    return out;
}

// Gives 60, 95, 130, 165 and 200. Circles 35 apart leave 11 units between the edges of rings of
// radius 12 that line up, so rings of different groups never overlap as they turn.
float GroupRadius(int group) {
    return 60 + 35 * static_cast<float>(group);
}
// Offset from the centre before any turning; ring 0 is straight up and each next one is 36 degrees
// further round.
Vec2 RingOffset(int group, int ring) {
    return Vec2{0, GroupRadius(group)}.Rotated(360.0f * static_cast<float>(ring) / kRingsPerGroup);
}
// Odd and even groups turn opposite ways, so neighbouring circles of rings always move against
// each other.
float GroupSpin(int group) {
    return group % 2 ? 30.0f : -45.0f;  // degrees per second
}

struct BallStart {
    Vec2 position, velocity;
};
std::vector<BallStart> BallStarts() {
    // The fixed seed gives every arena the same headings in the same order. Without it the two
    // sides of a ratio would be playing different games.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> heading(0, 360);
    std::vector<BallStart> out;
    for (int i = 0; i < kBalls; ++i) {
        // Radius 235 starts the balls clear of everything: the outermost rings reach 200 + 12 =
        // 212 and a ball covers 229 to 241, inside the wall at 260. Sixteen balls stand 22.5
        // degrees apart.
        Vec2 at = kCentre + Vec2{0, 235}.Rotated(360.0f * static_cast<float>(i) / kBalls);
        out.push_back({at, Vec2{kBallSpeed, 0}.Rotated(heading(random))});
    }
    return out;
}

// ---- bare Box2D

b2Vec2 M(Vec2 v) {
    // Serves positions, offsets and velocities alike, since all of them scale by the same length
    // factor. Angles and angular velocities must not go through it.
    return {v.x / kUnits, v.y / kUnits};
}

// Has to stay in step with AdapterArena: same bodies, same shapes and same creation order, or the
// printed ratio compares different work. The balls are pointers into the world, which owns them.
struct BareArena {
    b2World world{b2Vec2(0, 0)};
    std::vector<b2Body*> balls;

    // With rotating set, each group is one kinematic body at the centre that carries ten rings as
    // fixtures. Otherwise each ring has a static body of its own. Either way there are 50 rings.
    BareArena(bool rotating, bool discs) {
        b2BodyDef def;
        def.position = M(kCentre);
        b2Body* arena = world.CreateBody(&def);
        AddLoop(arena, Circle(kArenaRadius, 32, true));
        for (int g = 0; g < kGroups; ++g) {
            b2Body* group = nullptr;
            if (rotating) {
                b2BodyDef gd;
                gd.type = b2_kinematicBody;
                gd.position = M(kCentre);
                // Box2D wants radians per second, so -45 degrees becomes about -0.785. The solver
                // then turns the group by itself and Step() has nothing to move.
                gd.angularVelocity = GroupSpin(g) * gb::kDegToRad;
                group = world.CreateBody(&gd);
            }
            for (int r = 0; r < kRingsPerGroup; ++r) {
                std::vector<Vec2> ring = Circle(kRingRadius, 32, false);
                Vec2 offset = RingOffset(g, r);
                b2Body* body = group;
                if (!rotating) {
                    b2BodyDef rd;
                    // The ring's place goes into its body here, so its points stay centred on the
                    // body's origin.
                    rd.position = M(kCentre + offset);
                    body = world.CreateBody(&rd);
                } else {
                    // The body sits at the arena's centre, so the offset has to go into the points
                    // instead; the group's spin then carries the ring round.
                    for (Vec2& p : ring) p += offset;
                }
                if (discs) {
                    b2CircleShape disc;
                    disc.m_p = M(rotating ? offset : Vec2{});
                    disc.m_radius = kRingRadius / kUnits;
                    b2FixtureDef fd;
                    // Pointing at a local shape is fine because CreateFixture clones it.
                    fd.shape = &disc;
                    fd.friction = 0;
                    fd.restitution = 1;
                    body->CreateFixture(&fd);
                } else {
                    AddLoop(body, ring);
                }
            }
        }
        for (const BallStart& s : BallStarts()) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            // Box2D sweeps dynamic bodies against static and kinematic ones anyway; the bullet
            // flag adds sweeping against other dynamic bodies. Two balls meeting head on close 2 *
            // 300 * 0.02 = 12 units in a step, a whole ball diameter.
            bd.bullet = true;
            bd.position = M(s.position);
            bd.linearVelocity = M(s.velocity);
            b2Body* ball = world.CreateBody(&bd);
            b2CircleShape circle;
            circle.m_radius = kBallRadius / kUnits;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = 1;
            fd.friction = 0;
            fd.restitution = 1;
            ball->CreateFixture(&fd);
            balls.push_back(ball);
        }
    }

    // CreateLoop copies the vertices and joins the last to the first, so the points must not
    // repeat the first one. The vector and the chain can go when this returns, since the fixture
    // keeps its own clone.
    void AddLoop(b2Body* body, const std::vector<Vec2>& points) {
        std::vector<b2Vec2> v;
        for (Vec2 p : points) v.push_back(M(p));
        b2ChainShape chain;
        chain.CreateLoop(v.data(), static_cast<int32>(v.size()));
        b2FixtureDef fd;
        fd.shape = &chain;
        fd.friction = 0;
        fd.restitution = 1;
        body->CreateFixture(&fd);
    }

    // Eight velocity and three position iterations per step; changing them changes the cost that
    // the ratio is measured against.
    void Step() { world.Step(kStep, 8, 3); }

    void ResetSpeeds() {
        for (b2Body* ball : balls) {
            b2Vec2 v = ball->GetLinearVelocity();
            float speed = v.Length();
            // Rescales to 300 units per second, in metres, and keeps the heading. A ball at rest
            // has no heading and would divide by zero, so it is left alone.
            if (speed > 0) ball->SetLinearVelocity((kBallSpeed / kUnits / speed) * v);
        }
    }
};

// ---- the adapter

struct AdapterArena {
    // Built in the same order as BareArena, but in game units and degrees, so neither M() nor
    // kDegToRad appears.
    gb::PhysicsWorld world;
    std::vector<gb::BodyId> balls;

    AdapterArena(bool rotating, bool discs) {
        gb::ShapeDef bouncy;
        bouncy.restitution = 1;
        gb::BodyDef def;
        def.position = kCentre;
        def.tag = "Arena";
        world.AddLoop(world.CreateBody(def), Circle(kArenaRadius, 32, true), gb::LoopSide::Inward,
                      bouncy);
        // Incremented before each use, so the rings get 2 to 51 and the balls 52 to 67, with no
        // number used twice.
        uint64_t owner = 1;
        for (int g = 0; g < kGroups; ++g) {
            // Filled in only for rotating groups; otherwise each ring replaces it with a body of
            // its own before adding a shape.
            gb::BodyId group;
            if (rotating) {
                gb::BodyDef gd;
                gd.type = gb::BodyType::Kinematic;
                gd.position = kCentre;
                gd.angularVelocity = GroupSpin(g);
                group = world.CreateBody(gd);
            }
            for (int r = 0; r < kRingsPerGroup; ++r) {
                std::vector<Vec2> ring = Circle(kRingRadius, 32, false);
                Vec2 offset = RingOffset(g, r);
                // A copy per ring, so that its tag and owner do not leak into the shared
                // definition the balls use later. Tag and owner go on the shape because a rotating
                // group holds ten rings in one body.
                gb::ShapeDef rd = bouncy;
                rd.tag = "Ring";
                rd.owner = ++owner;
                gb::BodyId body = group;
                if (!rotating) {
                    gb::BodyDef bd;
                    bd.position = kCentre + offset;
                    body = world.CreateBody(bd);
                } else {
                    for (Vec2& p : ring) p += offset;
                }
                if (discs) {
                    world.AddCircle(body, rotating ? offset : Vec2{}, kRingRadius, rd);
                } else {
                    world.AddLoop(body, ring, gb::LoopSide::Outward, rd);
                }
            }
        }
        for (const BallStart& s : BallStarts()) {
            gb::BodyDef bd;
            bd.type = gb::BodyType::Dynamic;
            bd.bullet = true;
            bd.keepSpeedOnStaticBounces = true;
            bd.position = s.position;
            bd.linearVelocity = s.velocity;
            bd.owner = ++owner;
            bd.tag = "Ball";
            gb::BodyId ball = world.CreateBody(bd);
            world.AddCircle(ball, {}, kBallRadius, bouncy);
            balls.push_back(ball);
        }
    }

    void Step() {
        world.Step(kStep);
        // What the engine does after each step: walk the events.
        size_t n = 0;
        // Adding up the tag lengths makes the callback read each event, and DoNotOptimize keeps
        // the compiler from dropping the sum and the reads behind it.
        world.DispatchEvents([&](const gb::ContactEvent& e) { n += e.tagA.size(); });
        benchmark::DoNotOptimize(n);
    }

    void ResetSpeeds() {
        for (gb::BodyId ball : balls) {
            world.SetLinearVelocity(ball, world.LinearVelocity(ball).Normalized() * kBallSpeed);
        }
    }
};

// Works with any arena that has a (rotating, discs) constructor, Step() and ResetSpeeds(). The
// arena is built once before the timed loop, so one world plays on through all iterations and each
// iteration is one step.
template <class Arena>
void BM_Step(benchmark::State& state) {
    bool rotating = state.range(0) != 0;
    bool discs = state.range(1) != 0;
    Arena arena(rotating, discs);
    int steps = 0;
    for (auto _ : state) {
        arena.Step();
        // Counted before the test, so the first reset comes after step 1000, which is 20 seconds
        // of simulated time. The pause keeps the reset out of the measured step cost.
        if (++steps % kResetEvery == 0) {
            state.PauseTiming();
            arena.ResetSpeeds();
            state.ResumeTiming();
        }
    }
    // The std::string around the first part is needed: two C string pointers cannot be joined with
    // +.
    state.SetLabel(std::string(rotating ? "rotating groups" : "static rings") +
                   (discs ? ", disc rings" : ", loop rings"));
}
// Args: rotating groups, rings as solid discs instead of 32-edge loops (one broad-phase proxy
// per ring instead of 32, which is what turning groups pay for).
BENCHMARK_TEMPLATE(BM_Step, BareArena)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"rotating", "discs"})
    ->Unit(benchmark::kMicrosecond);
// Arguments and their names must match the registration above. RatioReporter pairs the two arenas
// by their argument text, such as "rotating:1/discs:0".
BENCHMARK_TEMPLATE(BM_Step, AdapterArena)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"rotating", "discs"})
    ->Unit(benchmark::kMicrosecond);

// ---- the engine's physics system: ring objects in spinning groups under a turning parent

constexpr float kRotorSpin = 20;  // degrees per second, the parent of every group

// Static ring bodies that follow their objects: the rotor turns, each group turns within it.
struct SystemArena {
    // Must stay above the physics system, which is constructed from it: members are built in this
    // order and destroyed in reverse.
    gb::Engine engine;
    gb::PhysicsSystem physics{engine};
    gb::Object* rotor = nullptr;
    std::vector<gb::Object*> groups;
    std::vector<gb::Rigidbody*> balls;

    explicit SystemArena(bool discs) {
        gb::Object* arena = engine.Create("Arena");
        arena->localPosition = {kCentre, 0};
        auto* edge = arena->Add<gb::EdgeCollider>();
        edge->loop = true;
        edge->side = gb::LoopSide::Inward;
        edge->restitution = 1;
        edge->SetPoints(Circle(kArenaRadius, 32, true));
        rotor = engine.Create("rotor");
        rotor->localPosition = {kCentre, 0};
        for (int g = 0; g < kGroups; ++g) {
            // Created under the rotor with no position of its own, so the ring offsets below count
            // from the arena's centre and the rotor's turn adds to the group's.
            gb::Object* group = engine.Create("group", rotor);
            groups.push_back(group);
            for (int r = 0; r < kRingsPerGroup; ++r) {
                gb::Object* ring = engine.Create("ring", group);
                ring->tag = "Ring";
                ring->localPosition = {RingOffset(g, r), 0};
                if (discs) {
                    auto* disc = ring->Add<gb::CircleCollider>();
                    disc->radius = kRingRadius;
                    disc->restitution = 1;
                    continue;
                }
                auto* loop = ring->Add<gb::EdgeCollider>();
                loop->loop = true;
                loop->side = gb::LoopSide::Outward;
                loop->restitution = 1;
                loop->SetPoints(Circle(kRingRadius, 32, false));
            }
        }
        for (const BallStart& s : BallStarts()) {
            gb::Object* ball = engine.Create("ball");
            ball->tag = "Ball";
            ball->localPosition = {s.position, 0};
            auto* rb = ball->Add<gb::Rigidbody>();
            rb->bullet = true;
            rb->keepSpeedOnStaticBounces = true;
            rb->SetVelocity(s.velocity);
            auto* circle = ball->Add<gb::CircleCollider>();
            circle->radius = kBallRadius;
            circle->restitution = 1;
            balls.push_back(rb);
        }
        // Awaken and Sync run once, after the last collider is in place and before the first
        // measured step.
        engine.Awaken();
        physics.Sync();
    }

    void Step() {
        // What the groups' frame steps do between physics steps.
        rotor->localRotation += kRotorSpin * kStep;
        // Only the parents are turned; no ring is touched here. A ring's angle in the world is the
        // rotor's plus its group's, the same sum that MovedWorldArena works out by hand.
        for (int g = 0; g < kGroups; ++g) groups[g]->localRotation += GroupSpin(g) * kStep;
        physics.FixedStep(kStep);
    }

    void ResetSpeeds() {
        for (gb::Rigidbody* ball : balls)
            ball->SetVelocity(ball->velocity().Normalized() * kBallSpeed);
    }
};

// The same bodies in a bare adapter world, each ring's static body moved by hand every step.
struct MovedWorldArena {
    gb::PhysicsWorld world;
    // Rings are stored flat, group by group, and Step() finds them by index: group 2, ring 3 is at
    // 2 * 10 + 3 = 23. The constructor's loops must keep that order.
    std::vector<gb::BodyId> rings, balls;
    float rotorAngle = 0;
    float groupAngles[kGroups] = {};

    explicit MovedWorldArena(bool discs) {
        gb::ShapeDef bouncy;
        bouncy.restitution = 1;
        gb::BodyDef def;
        def.position = kCentre;
        world.AddLoop(world.CreateBody(def), Circle(kArenaRadius, 32, true), gb::LoopSide::Inward,
                      bouncy);
        for (int g = 0; g < kGroups; ++g)
            for (int r = 0; r < kRingsPerGroup; ++r) {
                gb::BodyDef rd;
                rd.position = kCentre + RingOffset(g, r);
                rd.tag = "Ring";
                gb::BodyId ring = world.CreateBody(rd);
                if (discs) {
                    world.AddCircle(ring, {}, kRingRadius, bouncy);
                } else {
                    world.AddLoop(ring, Circle(kRingRadius, 32, false), gb::LoopSide::Outward,
                                  bouncy);
                }
                rings.push_back(ring);
            }
        for (const BallStart& s : BallStarts()) {
            gb::BodyDef bd;
            bd.type = gb::BodyType::Dynamic;
            bd.bullet = true;
            bd.keepSpeedOnStaticBounces = true;
            bd.position = s.position;
            bd.linearVelocity = s.velocity;
            gb::BodyId ball = world.CreateBody(bd);
            world.AddCircle(ball, {}, kBallRadius, bouncy);
            balls.push_back(ball);
        }
    }

    void Step() {
        rotorAngle += kRotorSpin * kStep;
        for (int g = 0; g < kGroups; ++g) {
            groupAngles[g] += GroupSpin(g) * kStep;
            // Rotor and groups share one centre, so the two turns add up to one. After the first
            // step group 0 stands at 0.4 - 0.9 = -0.5 degrees and group 1 at 0.4 + 0.6 = 1.
            float angle = rotorAngle + groupAngles[g];
            // The angle is used twice: to carry the ring round the centre and to turn the ring
            // itself, as a child turns with its parent. Every offset starts from the unturned
            // layout, so rounding errors in positions do not build up.
            for (int r = 0; r < kRingsPerGroup; ++r)
                world.SetTransform(rings[g * kRingsPerGroup + r],
                                   kCentre + RingOffset(g, r).Rotated(angle), angle);
        }
        world.Step(kStep);
        size_t n = 0;
        world.DispatchEvents([&](const gb::ContactEvent& e) { n += e.tagA.size(); });
        benchmark::DoNotOptimize(n);
        // What the system does after the step: read every ball's pose.
        for (gb::BodyId ball : balls) benchmark::DoNotOptimize(world.Position(ball));
    }

    void ResetSpeeds() {
        for (gb::BodyId ball : balls)
            world.SetLinearVelocity(ball, world.LinearVelocity(ball).Normalized() * kBallSpeed);
    }
};

// Same scheme as BM_Step, for arenas whose constructor takes only the choice of disc or loop
// rings.
template <class Arena>
void BM_SpinningGroups(benchmark::State& state) {
    bool discs = state.range(0) != 0;
    Arena arena(discs);
    int steps = 0;
    for (auto _ : state) {
        arena.Step();
        if (++steps % kResetEvery == 0) {
            state.PauseTiming();
            arena.ResetSpeeds();
            state.ResumeTiming();
        }
    }
    state.SetLabel(discs ? "disc rings" : "loop rings");
}
// Arg: rings as solid discs instead of 32-edge loops.
BENCHMARK_TEMPLATE(BM_SpinningGroups, MovedWorldArena)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("discs")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SpinningGroups, SystemArena)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("discs")
    ->Unit(benchmark::kMicrosecond);

// Prints adapter time over bare Box2D time per scene after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Called repeatedly as benchmarks finish, so times are gathered in the maps and compared only
    // in Finalize().
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the mean stands for the scene.
            bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            // Single repetitions are stored too, and the mean, reported after them, overwrites
            // them. Median, deviation and the rest must be skipped or they would replace the mean.
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !mean)) continue;
            std::string name = run.run_name.function_name + "/" + run.run_name.args;
            // Has to be tested first: everything past this block is taken for a BM_Step run, where
            // a name without "AdapterArena" counts as bare Box2D.
            if (name.find("BM_SpinningGroups") != std::string::npos) {
                (name.find("SystemArena") != std::string::npos ? system_
                                                               : moved_)[run.run_name.args] =
                    run.GetAdjustedRealTime();
                continue;
            }
            bool adapter = name.find("AdapterArena") != std::string::npos;
            std::string scene = run.run_name.args;
            (adapter ? adapter_ : bare_)[scene] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [scene, bare] : bare_) {
            auto it = adapter_.find(scene);
            // A scene with only one side measured, for instance under a benchmark filter, prints
            // no ratio; nor does a zero time, which would divide by zero.
            if (it == adapter_.end() || bare <= 0) continue;
            // The "us" is right only because every registration above asks for microseconds; the
            // stored times are in each run's own unit.
            std::printf("adapter / bare Box2D, %s: %.0f / %.0f us = %.2f\n", scene.c_str(),
                        it->second, bare, it->second / bare);
        }
        for (const auto& [scene, moved] : moved_) {
            auto it = system_.find(scene);
            if (it == system_.end() || moved <= 0) continue;
            std::printf(
                "PhysicsSystem / bare PhysicsWorld, spinning groups, %s: %.0f / %.0f us = "
                "%.2f\n",
                scene.c_str(), it->second, moved, it->second / moved);
        }
    }

private:
    // Keyed by the argument text, which is equal for both sides of a comparison.
    std::map<std::string, double> bare_, adapter_;
    std::map<std::string, double> system_, moved_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // A mistyped flag ends the program here instead of being ignored through a long run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
