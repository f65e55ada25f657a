// The synthesised clips, checked by the numbers a listener would care about.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "ClipStats.h"
#include "platform/audio/EffectRecipes.h"
#include "platform/audio/MusicComposer.h"
#include "platform/audio/MusicScore.h"
#include "platform/audio/MusicStream.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/WavWriter.h"

namespace gb {
namespace {

const SoundBank& Bank() {
    static const auto bank = SoundBank::Generate();
    return *bank;
}

// The music loop made whole, as the stream's turns must sound.
const AudioClip& Loop() {
    static const AudioClip loop = MusicComposer::Compose();
    return loop;
}

// Reads `frames` frames from `stream` in reads of an odd size, calling `more` when it runs
// dry; returns the first that differs from the whole loop played over and over, or `frames`.
size_t FirstDifference(MusicStream& stream, size_t frames, const std::function<void()>& more) {
    const std::vector<float>& loop = Loop().Samples();
    constexpr size_t kChunk = 1000;
    std::vector<float> buffer(2 * kChunk);
    for (size_t at = 0; at < frames;) {
        const size_t want = std::min(kChunk, frames - at);
        const size_t got = stream.Read(buffer.data(), want);
        for (size_t k = 0; k < 2 * got; ++k)
            if (buffer[k] != loop[(2 * at + k) % loop.size()]) return at + k / 2;
        at += got;
        if (got < want) more();
    }
    return frames;
}

TEST(SoundBank, SynthesisIsDeterministic) {
    auto again = SoundBank::Generate();
    ASSERT_EQ(again->All().size(), Bank().All().size());
    for (const auto& [name, clip] : Bank().All())
        EXPECT_EQ(clip->Samples(), again->Find(name)->Samples()) << name;
}

std::uint64_t Fnv1a(const std::vector<float>& samples) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    const auto* p = reinterpret_cast<const unsigned char*>(samples.data());
    for (size_t i = 0; i < samples.size() * sizeof(float); ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

// However the clips are made (at once, on the worker, a few pieces per frame), they are the
// same bytes, and the streamed music plays the whole loop's bytes turn after turn, across the
// seam; on x86-64 those are the bytes the one-pass synthesiser made before pieces existed.
TEST(SoundBank, EveryWayOfMakingGivesTheSameBytes) {
    SoundBank worker, stepped;
    for (const auto& [name, clip] : stepped.All()) EXPECT_FALSE(clip->Ready()) << name;
    EXPECT_FALSE(stepped.Ready());
    worker.StartMaking();
    while (stepped.Step()) {
    }
    worker.Finish();
    for (SoundBank* bank : {&worker, &stepped}) {
        EXPECT_TRUE(bank->Ready());
        for (const auto& [name, clip] : Bank().All())
            EXPECT_EQ(bank->Find(name)->Samples(), clip->Samples()) << name;
        MusicStream* music = bank->Find(SoundBank::kMusicName)->Stream();
        ASSERT_TRUE(music);
        auto more = [bank] {
            if (!bank->Step()) std::this_thread::yield();
        };
        const size_t turn = Loop().Frames(), part = 3 * MusicComposer::kSpanFrames / 2;
        EXPECT_EQ(FirstDifference(*music, 2 * turn, more), 2 * turn);
        // Stopped part-way and played again, it starts from the top.
        EXPECT_EQ(FirstDifference(*music, part, more), part);
        music->Restart();
        EXPECT_EQ(FirstDifference(*music, part, more), part);
    }
#if defined(__x86_64__)
    const struct {
        const char* name;
        std::uint64_t hash;
        size_t samples;
    } golden[] = {
        {"breakHitClip", 0x7a4b68aad8ca2d70ull, 15876},
        {"buttonClip", 0x688d94d30270b03bull, 3087},
        {"clearedClip", 0xd9d691ca33766b95ull, 27342},
        {"deadBallClip", 0x727b5e165dd31b14ull, 31752},
        {"gameLoseClip", 0xdc7a43454c0b08f6ull, 66150},
        {"gameWinClip", 0x2d7203b500eaa61dull, 72765},
        {"musicLoop", 0x17c9d058c8ec5f5bull, 5376000},
        {"noBreakHitClip", 0xa613725b155cd7f8ull, 5292},
        {"pointUpClip", 0xe22fed078c92e36aull, 8379},
        {"powerDownClip", 0xde52d9420de796d2ull, 22050},
        {"powerUpClip", 0x3018b5115b5c2b33ull, 22050},
        {"shootClip", 0x92613fea7ce4ece9ull, 7497},
    };
    ASSERT_EQ(std::size(golden), Bank().All().size());
    for (const auto& g : golden) {
        const ClipRef clip = Bank().Find(g.name);
        const std::vector<float>& samples = clip->Stream() ? Loop().Samples() : clip->Samples();
        EXPECT_EQ(samples.size(), g.samples) << g.name;
        EXPECT_EQ(Fnv1a(samples), g.hash) << g.name;
    }
#endif
}

// The stream scales the music by a gain fixed in advance; it must be the one that brings the
// whole loop's peak to 0.7. Other processors may round the last bits of the mix differently.
TEST(SoundBank, TheMusicGainPutsTheLoopsPeakAtItsLevel) {
    const float peak = MusicComposer::MeasurePeak();
#if defined(__x86_64__)
    EXPECT_EQ(peak, MusicComposer::kLoopPeak)
        << "set MusicComposer::kLoopPeak to " << std::hexfloat << peak;
#else
    EXPECT_NEAR(peak, MusicComposer::kLoopPeak, 1e-5f * peak);
#endif
}

TEST(SoundBank, EffectsAreShortCleanAndAtTheirLevel) {
    struct Bounds {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Bounds bounds[] = {
        {"noBreakHitClip", 0.05, 0.2}, {"breakHitClip", 0.15, 0.5}, {"shootClip", 0.08, 0.3},
        {"buttonClip", 0.03, 0.12},    {"clearedClip", 0.3, 1.0},   {"gameWinClip", 0.8, 2.5},
        {"gameLoseClip", 0.8, 2.5},    {"pointUpClip", 0.08, 0.3},  {"powerUpClip", 0.2, 0.8},
        {"powerDownClip", 0.2, 0.8},   {"deadBallClip", 0.3, 1.0},
    };
    ASSERT_EQ(std::size(bounds), EffectRecipes::kNames.size());
    for (const Bounds& b : bounds) {
        ClipRef c = Bank().Find(b.name);
        ASSERT_TRUE(c) << b.name;
        EXPECT_EQ(c->Name(), b.name);
        EXPECT_EQ(c->Channels(), 1);
        EXPECT_GE(c->Seconds(), b.minSeconds) << b.name;
        EXPECT_LE(c->Seconds(), b.maxSeconds) << b.name;
        test::ClipStats st = test::Measure(*c);
        EXPECT_GE(st.peak, 0.4f) << b.name;
        EXPECT_LE(st.peak, 0.7f) << b.name << ": room for 1.3x and for overlaps";
        EXPECT_GT(st.rms, st.peak * 0.05) << b.name << " is audible, not a lone spike";
        EXPECT_LT(std::fabs(st.mean), 2e-3) << b.name << " DC offset";
        // Silent first and last samples and a gentle approach to them: no click.
        EXPECT_EQ(c->At(0, 0), 0.0f) << b.name;
        EXPECT_EQ(c->At(c->Frames() - 1, 0), 0.0f) << b.name;
        const size_t edge = 22;  // half a millisecond, inside the fades
        EXPECT_LT(test::Measure({c->Samples().begin(), c->Samples().begin() + edge}).peak,
                  0.25f * st.peak)
            << b.name << " starts abruptly";
        EXPECT_LT(test::Measure({c->Samples().end() - edge, c->Samples().end()}).peak,
                  0.25f * st.peak)
            << b.name << " stops abruptly";
    }
    EXPECT_FALSE(EffectRecipes::Make("noSuchClip"));
    EXPECT_FALSE(Bank().Find("noSuchClip"));
}

TEST(SoundBank, MusicLoopsSeamlesslyForOverAMinute) {
    const AudioClip* m = &Loop();
    EXPECT_EQ(m->Channels(), 2);
    EXPECT_GE(m->Seconds(), 60.0);
    EXPECT_EQ(m->Frames(), MusicScore::kLoopFrames);
    test::ClipStats st = test::Measure(*m);
    EXPECT_NEAR(st.peak, 0.7f, 1e-4f);
    EXPECT_GT(st.rms, 0.08);
    EXPECT_LT(std::fabs(st.mean), 2e-3);
    for (int ch = 0; ch < 2; ++ch) {
        // Across the seam the wave steps no further than it does almost anywhere inside.
        float seam = std::fabs(m->At(0, ch) - m->At(m->Frames() - 1, ch));
        EXPECT_LE(seam, test::StepQuantile(*m, ch, 0.999)) << "channel " << ch;
        // And the loop is not faded to make it so: both ends are playing.
        AudioClip head("head", 2, {m->Samples().begin(), m->Samples().begin() + 8820});
        AudioClip tail("tail", 2, {m->Samples().end() - 8820, m->Samples().end()});
        EXPECT_GT(test::Measure(head).rms, 0.03);
        EXPECT_GT(test::Measure(tail).rms, 0.03);
    }
}

TEST(MusicScore, MelodyFitsTheLoopTheKeyAndItsChords) {
    const std::set<int> aMinor = {9, 11, 0, 2, 4, 5, 7};
    std::vector<MusicScore::Note> melody = MusicScore::Melody();
    ASSERT_GT(melody.size(), 150u);
    int end = 0;
    for (const auto& n : melody) {
        EXPECT_GE(n.step, end) << "notes do not overlap";
        EXPECT_GE(n.length, 1);
        end = n.step + n.length;
        const int bar = n.step / MusicScore::kStepsPerBar;
        // Out of the key only as the dominant's leading tone (G# over E).
        const bool leadingTone = n.midi % 12 == 8 && MusicScore::ChordOfBar(bar).root % 12 == 4;
        EXPECT_TRUE(aMinor.count(n.midi % 12) || leadingTone)
            << "note " << n.midi << " bar " << bar;
        EXPECT_GE(n.midi, 57);
        EXPECT_LE(n.midi, 91);
    }
    EXPECT_LE(end, MusicScore::kSteps);
    EXPECT_EQ(MusicScore::ChordOfBar(MusicScore::kBars).root, MusicScore::ChordOfBar(0).root);
}

// Writes every clip as a WAV for listening: to $GB_AUDIO_DUMP_DIR when set (then also prints
// each clip's numbers), otherwise to a temporary folder that is removed again.
TEST(SoundBank, WritesEveryClipAsWav) {
    const char* chosen = std::getenv("GB_AUDIO_DUMP_DIR");
    namespace fs = std::filesystem;
    fs::path dir =
        chosen ? fs::path(chosen)
               : fs::temp_directory_path() / ("gyrebound-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const auto& [name, ref] : Bank().All()) {
        const AudioClip* clip = ref->Stream() ? &Loop() : ref.get();
        fs::path file = dir / (name + ".wav");
        std::string error;
        ASSERT_TRUE(WavWriter::Write(file.string(), *clip, &error)) << error;
        EXPECT_EQ(fs::file_size(file), 44 + clip->Samples().size() * 2) << name;
        std::ifstream in(file, std::ios::binary);
        char head[12];
        in.read(head, 12);
        EXPECT_EQ(std::string(head, 4), "RIFF");
        EXPECT_EQ(std::string(head + 8, 4), "WAVE");
        if (chosen) {
            test::ClipStats st = test::Measure(*clip);
            std::printf("%-16s %6.3f s  peak %.3f  rms %.3f  dc %+.5f\n", name.c_str(),
                        clip->Seconds(), st.peak, st.rms, st.mean);
        }
    }
    if (!chosen) fs::remove_all(dir);
    std::string error;
    EXPECT_FALSE(
        WavWriter::Write((dir / "missing" / "x.wav").string(), *Bank().Find("shootClip"), &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace gb
