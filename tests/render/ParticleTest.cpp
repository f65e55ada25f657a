// Particle systems through real engine frames: emission, lifetimes, bursts, the game clock,
// self-removal, determinism and the presets.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/NullPainter.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/WorldRenderer.h"

namespace gb {
namespace {

// Fifty frames to the second; the frame counts in the tests below are worked out from this step.
constexpr float kFrame = 0.02f;

class ParticleTest : public ::testing::Test {
protected:
    // The object is awakened before the test changes any settings, so these must take effect when
    // set between Awaken and the first frame.
    ParticleSystem* System(Vec2 at = {}) {
        Object* o = engine.Create("fx");
        o->localPosition = {at, 0};
        auto* p = o->Add<ParticleSystem>();
        engine.Awaken();
        return p;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    Engine engine;
};

TEST_F(ParticleTest, RateAndLifetimeSetTheCount) {
    struct Case {
        float rate, lifetime, seconds;
        int expected;
    };
    // Expected is the rate times the shorter of lifetime and seconds: 50/s for 3 s with a lifetime
    // of 1 s holds 50, not 150. The third case comes to 2.5, which the tolerance of 1 covers.
    for (Case c :
         {Case{50, 1, 0.5f, 25}, Case{50, 1, 3, 50}, Case{10, 0.25f, 2, 2}, Case{0, 1, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.rate << "/s for " << c.seconds << " s");
        ParticleSystem* p = System();
        p->rate = c.rate;
        p->lifetime = c.lifetime;
        // Adding 0.5 rounds to the nearest frame, so a quotient just under 25 does not lose one.
        Frames(static_cast<int>(c.seconds / kFrame + 0.5f));
        EXPECT_NEAR(p->ParticleCount(), c.expected, 1);
        for (const auto& particle : p->particles()) EXPECT_LT(particle.age, c.lifetime);
        // Takes this system out before the next case adds its own to the same engine.
        p->object()->Remove();
    }
}

TEST_F(ParticleTest, BurstsAreCappedAndDieAfterTheirLifetime) {
    ParticleSystem* p = System();
    p->emitting = false;
    p->lifetime = 0.5f;
    p->maxParticles = 30;
    p->Emit(20);
    // The two bursts ask for 40 together; the cap of 30 holds across calls, not for each one.
    p->Emit(20);
    EXPECT_TRUE(p->IsAlive());
    Frames(1);
    EXPECT_EQ(p->ParticleCount(), 30);
    Frames(24);
    EXPECT_EQ(p->ParticleCount(), 30);  // 0.48 s old
    // Particles end their first frame at age 0, so this 26th frame brings them to 0.5 s, and
    // reaching the lifetime is enough to die.
    Frames(1);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
    EXPECT_FALSE(p->object()->IsGone());  // not asked to remove itself
}

TEST_F(ParticleTest, EmissionOffStopsNewParticlesAndTheRestDie) {
    ParticleSystem* p = System();
    p->rate = 100;
    p->lifetime = 0.4f;
    // 0.6 s is longer than the lifetime, so the count has settled near 100 * 0.4 = 40.
    Frames(30);
    ASSERT_GT(p->ParticleCount(), 30);
    p->emitting = false;
    int last = p->ParticleCount();
    // Twenty frames are 0.4 s, one whole lifetime, so even the youngest particle is gone at the
    // end.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        EXPECT_LE(p->ParticleCount(), last);
        last = p->ParticleCount();
    }
    EXPECT_EQ(last, 0);
}

TEST_F(ParticleTest, TimeScaleZeroFreezesEverything) {
    ParticleSystem* p = System();
    p->rate = 40;
    // With equal limits no particle can draw a speed near 0 and look frozen by itself.
    p->speedMin = p->speedMax = 100;
    Frames(10);
    std::vector<Vec2> before;
    for (auto& particle : p->particles()) before.push_back(particle.position);
    // Belongs to Time and not to this fixture's engine, so it is set back to 1 below. The checks
    // in between are EXPECTs, which do not leave the test early.
    Time::timeScale = 0;
    Frames(50);
    std::vector<Vec2> after;
    for (auto& particle : p->particles()) after.push_back(particle.position);
    // Equal lists also mean equal lengths: nothing was emitted or died while time stood still.
    EXPECT_EQ(after, before);
    Time::timeScale = 1;
    Frames(1);
    EXPECT_NE(p->particles().front().position, before.front());
}

TEST_F(ParticleTest, RemoveWhenDoneWaitsForEmissionOffAndTheLastParticle) {
    ParticleSystem* p = System();
    p->removeWhenDone = true;
    p->rate = 200;
    p->lifetime = 0.2f;
    // Turns false once the object is gone, so it can still be asked after the removal, when p must
    // no longer be used.
    Ref<Object> fx = p->object();
    Frames(20);
    EXPECT_TRUE(fx);  // still emitting
    p->emitting = false;
    // 0.16 s after emission stopped, the youngest particles are still within their 0.2 s; four
    // more frames make it 0.24 s.
    Frames(8);
    EXPECT_TRUE(fx);
    Frames(4);
    EXPECT_FALSE(fx);
    EXPECT_FALSE(engine.FindEvenHidden("fx"));
}

TEST_F(ParticleTest, SameSeedSameParticlesAndTheGameRandomIsUntouched) {
    // Each run has an engine of its own with the same game seed, and draws from the game's random
    // only after the 30 frames.
    auto run = [](uint64_t seed, uint32_t* gameDraw) {
        Engine e(5);
        auto* p = e.Create("fx")->Add<ParticleSystem>();
        p->seed = seed;
        // Random directions and speeds let the seed show in the positions that are compared.
        p->spread = 360;
        p->speedMax = 80;
        e.Awaken();
        for (int i = 0; i < 30; ++i) e.Frame(kFrame);
        *gameDraw = e.random().NextU32();
        std::vector<Vec2> out;
        for (auto& particle : p->particles()) out.push_back(particle.position);
        return out;
    };
    uint32_t a = 0, b = 0, c = 0;
    EXPECT_EQ(run(3, &a), run(3, &b));
    EXPECT_NE(run(3, &a), run(4, &c));
    EXPECT_EQ(a, c);
    // An engine that ran no frames gives the same first number, so the particles drew nothing from
    // the game's random.
    Engine fresh(5);
    EXPECT_EQ(a, fresh.random().NextU32());
}

TEST_F(ParticleTest, TrailLiesAlongTheWayTheObjectMovedAndLocalSystemsMoveWithIt) {
    ParticleSystem* trail = System();
    trail->rate = 500;  // ten a frame
    trail->speedMin = trail->speedMax = 0;
    Frames(1);
    // The second frame's ten particles are spread over this move in steps of 10, from x = 10 at
    // index 10 to x = 100 at index 19. The first ten stay behind, as their speed is 0.
    trail->object()->localPosition = {100, 0, 0};
    Frames(1);
    std::vector<float> xs;
    for (auto& particle : trail->particles()) xs.push_back(particle.position.x);
    ASSERT_EQ(xs.size(), 20u);
    EXPECT_NEAR(xs[10], 10, 0.01f);
    EXPECT_NEAR(xs[19], 100, 0.01f);

    trail->simulateInWorld = false;  // from now on emitted at the object's own origin
    trail->emitting = false;
    NullPainter painter;
    Camera camera;
    DrawWorld(engine, camera, painter);
    // No frame has run since the count above, so the same 20 particles are drawn, one circle each.
    EXPECT_EQ(painter.GetCounts().circles, 20);
}

TEST_F(ParticleTest, PresetsPlayAndBurstsCleanUpAfterThemselves) {
    Object* ball = engine.Create("ball");
    ParticleSystem* trail = ParticlePresets::BallTrail(*ball);
    ParticleSystem* hint = ParticlePresets::TouchHint(*engine.Create("hint"));
    // Held as Refs because the bursts remove these objects during the test.
    Ref<Object> loss = engine.Create("loss");
    Ref<Object> win = engine.Create("win");
    ParticlePresets::LossBurst(*loss);
    ParticlePresets::WinBurst(*win);
    engine.Awaken();
    for (int i = 0; i < 60; ++i) {
        ball->localPosition.x += 8;
        Frames(1);
        // The burst is counted on its first frame, before its particles start to die.
        if (i == 0) {
            EXPECT_GT(loss->Get<ParticleSystem>()->ParticleCount(), 50);
        }
    }
    EXPECT_GT(trail->ParticleCount(), 5);
    EXPECT_EQ(trail->blend, BlendMode::Additive);
    EXPECT_GE(hint->ParticleCount(), 1);
    // By now 120 frames, or 2.4 s, have passed, and both bursts must have ended and removed their
    // objects, while the hint plays on.
    Frames(60);
    EXPECT_FALSE(loss);
    EXPECT_FALSE(win);
    EXPECT_TRUE(hint->IsAlive());
}

}  // namespace
}  // namespace gb
