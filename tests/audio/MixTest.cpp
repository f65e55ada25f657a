// The device mix path, run offline: headroom, SDL's channel mixing and the post-mix limiter.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "ClipStats.h"
#include "platform/audio/EffectRecipes.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/SdlMixerAudio.h"

namespace gb {
namespace {

using Play = SdlMixerAudio::OfflinePlay;

// A full-scale square wave: the loudest clip there can be.
ClipRef FullScaleSquare(float hz, float seconds) {
    std::vector<float> s(size_t(seconds * AudioClip::kSampleRate));
    // The fraction of i * hz / rate is the place within the cycle: the first half gives 1, the
    // rest -1. At 220 Hz and 44100 frames a second a cycle lasts about 200 frames.
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = std::fmod(float(i) * hz / AudioClip::kSampleRate, 1.0f) < 0.5f ? 1.0f : -1.0f;
    return std::make_shared<const AudioClip>("square", 1, std::move(s));
}

// The name must be a known recipe: Make gives an empty result for others, and it is dereferenced
// here without a check.
ClipRef Effect(const char* name) {
    return std::make_shared<const AudioClip>(*EffectRecipes::Make(name));
}

TEST(Mix, SdlFloatMixingDoesNotClampBeforeTheLimiter) {
    // The headroom scheme relies on this: partial sums above 1 reach the post-mix stage intact.
    float dst[2] = {0.9f, -0.9f};
    const float src[2] = {0.9f, -0.9f};
    // Adds src onto dst in place, with the length in bytes, not samples. At full volume 0.9 + 0.9
    // must stay 1.8.
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(dst), reinterpret_cast<const Uint8*>(src),
                       AUDIO_F32SYS, sizeof dst, SDL_MIX_MAXVOLUME);
    EXPECT_FLOAT_EQ(dst[0], 1.8f);
    EXPECT_FLOAT_EQ(dst[1], -1.8f);
}

TEST(Mix, SixteenLoudOneShotsNeverReachFullScale) {
    struct Case {
        const char* what;
        ClipRef clip;
        float scale;
        size_t spacing;  // frames between starts
    };
    const Case cases[] = {
        {"full-scale squares, all at once, at 2x", FullScaleSquare(220, 0.5f), 2.0f, 0},
        {"break hits at 1.3x, staggered", Effect("breakHitClip"), 1.3f, 300},
        {"win jingles at 1x, all at once", Effect("gameWinClip"), 1.0f, 0},
    };
    for (const Case& c : cases) {
        std::vector<Play> plays;
        for (size_t i = 0; i < 16; ++i) plays.push_back({c.clip, c.scale, i * c.spacing});
        // The last clip starts at 15 * spacing, so this length holds its whole tail with one
        // spacing to spare. Staggered by 300, the starts run from 0 to 4500.
        const size_t frames = c.clip->Frames() + 16 * c.spacing;
        std::vector<float> out = SdlMixerAudio::MixOffline(plays, frames);
        test::ClipStats mixed = test::Measure(out);
        EXPECT_LT(mixed.peak, 1.0f) << c.what;
        // ToPcm16 clamps, so a sample at either limit could hide an overshoot; staying strictly
        // inside shows that the limiter did the work.
        std::vector<int16_t> pcm = AudioClip("mix", 2, out).ToPcm16();
        EXPECT_LT(*std::max_element(pcm.begin(), pcm.end()), 32767) << c.what;
        EXPECT_GT(*std::min_element(pcm.begin(), pcm.end()), -32767) << c.what;
        // Not bought by silencing: at least as loud as one clip played alone.
        std::vector<Play> one = {{c.clip, std::min(c.scale, 1.0f), 0}};
        // Mixed over the same number of frames, because rms averages over the length and a shorter
        // buffer would hold less silence.
        test::ClipStats single = test::Measure(SdlMixerAudio::MixOffline(one, frames));
        EXPECT_GT(mixed.peak, 0.8f) << c.what;
        EXPECT_GE(mixed.rms, single.rms) << c.what;
    }
}

TEST(Mix, AQuietSingleClipPassesUnchanged) {
    ClipRef hit = Effect("noBreakHitClip");
    for (float scale : {1.0f, 0.95f * 3 / 7, 1.0f / 7}) {
        std::vector<Play> one = {{hit, scale, 100}};
        std::vector<float> out = SdlMixerAudio::MixOffline(one, hit->Frames() + 200);
        // Channel volumes are integer steps of 1/64, so allow that rounding.
        const float step = 1.0f / 64;
        float worst = 0;
        for (size_t i = 0; i < hit->Frames(); ++i) {
            float expected = hit->At(i, 0) * scale;
            // The output is interleaved stereo and the play starts at frame 100, so clip frame 0
            // lands at out[200] on the left and out[201] on the right.
            worst = std::max(worst, std::fabs(out[2 * (100 + i)] - expected));
            ASSERT_EQ(out[2 * (100 + i)], out[2 * (100 + i) + 1]);
        }
        // A volume wrong by less than one step moves a sample by less than that step times the
        // sample, so the clip's peak bounds the error.
        EXPECT_LT(worst, step * test::Measure(*hit).peak) << scale;
        EXPECT_EQ(out[0], 0.0f);
    }
}

TEST(Mix, VolumeScaleAboveOneAndEffectsVolumeAreHeard) {
    ClipRef hit = Effect("pointUpClip");
    auto peakAt = [&](float scale, float effects) {
        std::vector<Play> one = {{hit, scale, 0}};
        return test::Measure(SdlMixerAudio::MixOffline(one, hit->Frames(), effects)).peak;
    };
    const float base = peakAt(1.0f, 1.0f);
    EXPECT_GT(peakAt(1.3f, 1.0f), base * 1.2f);
    EXPECT_NEAR(peakAt(1.0f, 0.5f), base * 0.5f, 0.02f);
    EXPECT_EQ(peakAt(1.0f, 0.0f), 0.0f);
    // Equal peaks show that a scale of 5 is held to the backend's maximum.
    EXPECT_EQ(peakAt(5.0f, 1.0f), peakAt(AudioBackend::kMaxVolumeScale, 1.0f));
}

TEST(Limiter, RecoversAfterALoudBurstAndSurvivesBadSamples) {
    Limiter limiter;
    // Two samples a frame: 4410 frames of burst, a tenth of a second, then a full second of quiet
    // for the gain to recover. ProcessStereo counts frames, not samples, and works in place.
    std::vector<float> loud(2 * 4410, 3.0f), quiet(2 * 44100, 0.2f);
    limiter.ProcessStereo(loud.data(), 4410);
    EXPECT_LT(limiter.CurrentGain(), 0.2f);
    EXPECT_LE(test::Measure(loud).peak, Limiter::Settings{}.ceiling);
    limiter.ProcessStereo(quiet.data(), 44100);
    // 0.2 in and 0.4 out is a gain of 2, reached by the last sample.
    EXPECT_FLOAT_EQ(quiet.back(), 0.4f) << "makeup gain restored once the burst has released";
    float bad[4] = {NAN, INFINITY, 0.1f, -0.1f};
    limiter.ProcessStereo(bad, 2);
    // Infinity is silenced here, unlike in ToPcm16, where it becomes full scale.
    EXPECT_EQ(bad[0], 0.0f);
    EXPECT_EQ(bad[1], 0.0f);
}

}  // namespace
}  // namespace gb
