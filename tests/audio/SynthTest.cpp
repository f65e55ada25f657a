// The synthesiser's building blocks: oscillators, envelopes, filters.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ClipStats.h"
#include "platform/audio/Envelope.h"
#include "platform/audio/Filter.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/Tone.h"

namespace gb {
namespace {

// The buffer starts at 1, the neutral value for a render that multiplies into what it finds; zeros
// would then give silence.
std::vector<float> Render(Wave wave, Oscillator::Pitch pitch, size_t frames, float pw = 0.5f) {
    std::vector<float> s(frames, 1.0f);
    Oscillator(wave, pw).RenderTimes(s.data(), frames, pitch);
    return s;
}

// Upward zero crossings per second.
double Frequency(const std::vector<float>& s, size_t from, size_t to) {
    // A sample below zero followed by one at or above it counts once per cycle, so 441 crossings
    // in 44100 frames come out as 441 Hz. A short window measures coarsely, since one crossing
    // more or less shifts the result by the sample rate divided by the window length.
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    return crossings * double(AudioClip::kSampleRate) / double(to - from);
}

TEST(Oscillator, EveryWaveHasItsPitchLevelAndNoDc) {
    struct Case {
        Wave wave;
        float pw;
        float minPeak;
    };
    // A pulse of width 0.25 between 1 and -1 would have a mean of 0.25 - 0.75 = -0.5, so this case
    // fails the mean check unless the offset is taken out.
    for (Case c : {Case{Wave::Sine, 0.5f, 0.99f}, Case{Wave::Square, 0.5f, 0.99f},
                   Case{Wave::Square, 0.25f, 0.99f}, Case{Wave::Saw, 0.5f, 0.9f},
                   Case{Wave::Triangle, 0.5f, 0.99f}}) {
        auto s = Render(c.wave, {.hz = 441}, 44100, c.pw);
        test::ClipStats st = test::Measure(s);
        EXPECT_NEAR(Frequency(s, 0, s.size()), 441, 2) << int(c.wave) << " pw " << c.pw;
        EXPECT_GE(st.peak, c.minPeak) << int(c.wave);
        EXPECT_LT(st.peak, 1.2f) << int(c.wave);
        EXPECT_LT(std::fabs(st.mean), 0.01) << int(c.wave) << " pw " << c.pw;
    }
    auto noise = Render(Wave::Noise, {}, 44100);
    test::ClipStats n = test::Measure(noise);
    EXPECT_NEAR(n.rms, 1 / std::sqrt(3.0), 0.02);  // uniform white noise
    EXPECT_LT(std::fabs(n.mean), 0.02);
}

TEST(Oscillator, SweepsReachTheirTargetAndThenHold) {
    const size_t sweep = 22050;
    for (bool exponential : {true, false}) {
        auto s = Render(Wave::Sine,
                        {.hz = 200, .hzEnd = 800, .sweepFrames = sweep, .exponential = exponential},
                        44100);
        // Over 2000 frames one crossing is worth about 22 Hz, and the linear sweep has already
        // climbed by about 54 Hz, hence the wide tolerance.
        EXPECT_NEAR(Frequency(s, 0, 2000), 200, 40) << exponential;
        EXPECT_NEAR(Frequency(s, sweep, 44100), 800, 5) << exponential;
    }
    EXPECT_NEAR(Oscillator::MidiHz(69), 440.0f, 1e-3f);
    EXPECT_NEAR(Oscillator::MidiHz(81), 880.0f, 1e-3f);
    // The argument counts whole turns: -0.75 of a turn is the same phase as 0.25, where the sine
    // peaks.
    EXPECT_NEAR(Oscillator::Sin2Pi(-0.75f), 1.0f, 1e-5f);
}

TEST(Envelope, RisesDecaysToSustainAndEndsAtZero) {
    Envelope env{0.01f, 0.1f, 0.4f, 0.05f};
    std::vector<float> e(env.Frames(0.3f));
    ASSERT_EQ(e.size(), size_t(0.35 * 44100 + 0.5));
    env.Render(e.data(), 0.3f);
    // An attack of 0.01 s lasts 441 frames, so index 440 is its last one.
    EXPECT_NEAR(e[440], 1.0f, 0.01f);                   // top of the attack
    EXPECT_NEAR(e[size_t(0.29 * 44100)], 0.4f, 0.02f);  // sustaining
    EXPECT_EQ(e.back(), 0.0f);
    EXPECT_LT(e[e.size() - 2], 1e-4f) << "eases out, no step at the end";
    // The attack climbs by about 1/441 = 0.0023 a frame, so the limit leaves room for curved
    // segments yet catches a jump.
    for (size_t i = 1; i < e.size(); ++i) ASSERT_LT(std::fabs(e[i] - e[i - 1]), 0.01f) << i;
}

TEST(Filter, PassesItsBandAndCutsTheOther) {
    auto level = [](Filter f, float hz) {
        auto s = Render(Wave::Sine, {.hz = hz}, 44100);
        f.Process(s.data(), s.size());
        // Only the second half is measured, so the filter's settling at the start can't raise the
        // peak.
        return test::Measure(std::vector<float>(s.begin() + 22050, s.end())).peak;
    };
    using K = Filter::Kind;
    struct Case {
        K kind;
        float cutoff, passHz, stopHz;
    };
    for (Case c : {Case{K::LowPass1, 500, 50, 10000}, Case{K::HighPass1, 2000, 15000, 60},
                   Case{K::LowPass, 1000, 100, 8000}, Case{K::HighPass, 1000, 8000, 100},
                   Case{K::BandPass, 1000, 1000, 8000}}) {
        EXPECT_GT(level(Filter(c.kind, c.cutoff), c.passHz), 0.85f) << int(c.kind);
        EXPECT_LT(level(Filter(c.kind, c.cutoff), c.stopHz), 0.2f) << int(c.kind);
    }
}

TEST(Filter, LoopFilteringIsSeamless) {
    // A loop of whole cycles: filtering it as a loop must give a start that continues its end.
    auto s = Render(Wave::Saw, {.hz = 441}, 44100);
    Filter(Filter::Kind::LowPass, 800).ProcessLoop(s.data(), s.size(), 4000);
    auto plain = Render(Wave::Saw, {.hz = 441}, 44100);
    Filter(Filter::Kind::LowPass, 800).Process(plain.data(), plain.size());
    // At 441 Hz a cycle is exactly 100 frames, so frame 44000 has the phase of frame 0. By then
    // the plain pass has long settled.
    EXPECT_NEAR(s[0], plain[s.size() - 100], 1e-3f) << "start of the loop matches steady state";
}

TEST(Tone, DetunedPairKeepsLevelAndEndsSilent) {
    Tone t;
    t.wave = Wave::Saw;
    t.detuneCents = 10;
    t.env = {0.01f, 0.1f, 0.5f, 0.05f};
    t.gate = 0.2f;
    std::vector<float> out(t.Frames()), scratch;
    t.Render(out.data(), scratch);
    EXPECT_EQ(out.back(), 0.0f);
    EXPECT_GT(test::Measure(out).peak, 0.5f);
    // Ten cents is a ratio of about 1.006, so two voices drift in and out of phase; summed at full
    // level they would approach 2.
    EXPECT_LE(test::Measure(out).peak, 1.1f);
}

}  // namespace
}  // namespace gb
