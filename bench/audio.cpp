// Start-up cost of the synthesised sounds, and the cost of the output mix stage.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/audio/EffectRecipes.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/MusicComposer.h"
#include "platform/audio/MusicStream.h"
#include "platform/audio/SdlMixerAudio.h"
#include "platform/audio/SoundBank.h"

namespace {

// Everything the game synthesises at start-up, as it does it.
void BM_GenerateSoundBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gb::SoundBank::Generate());
    state.SetLabel("11 effects + the music primed: echoes laid, ring filled");
}
BENCHMARK(BM_GenerateSoundBank)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole loop held in one buffer (what tests and WAV dumps use).
void BM_ComposeMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gb::MusicComposer::Compose());
}
BENCHMARK(BM_ComposeMusic)->Unit(benchmark::kMillisecond);

// One turn of the streamed music, as the sound worker makes it again for every 61 s of play,
// and its slowest piece: the most a browser frame pays for the music beyond its step budget.
void BM_MusicTurn(benchmark::State& state) {
    gb::MusicComposer composer;
    std::vector<float> span(2 * gb::MusicComposer::kSpanFrames);
    double slowest = 0;
    auto turn = [&] {
        for (bool last = false; !last;) {
            const size_t from = composer.SpanStart(), n = composer.SpanFrames();
            const auto start = std::chrono::steady_clock::now();
            const bool finished = composer.MakePiece(span.data());
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - start)
                                            .count());
            last = finished && from + n == gb::MusicStream::Frames();
        }
    };
    turn();  // what comes before the first turn, and the first turn
    slowest = 0;
    for (auto _ : state) turn();
    state.counters["slowest_piece_ms"] = slowest;
}
BENCHMARK(BM_MusicTurn)->Unit(benchmark::kMillisecond);

void BM_AllEffects(benchmark::State& state) {
    for (auto _ : state)
        for (auto name : gb::EffectRecipes::kNames)
            benchmark::DoNotOptimize(gb::EffectRecipes::Make(name));
}
BENCHMARK(BM_AllEffects)->Unit(benchmark::kMillisecond);

// The post-mix stage runs on the audio thread for every device buffer (1024 frames).
void BM_LimiterBuffer(benchmark::State& state) {
    gb::Limiter limiter;
    std::vector<float> buffer(2 * 1024);
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = (i % 200) < 100 ? 0.9f : -0.9f;
    for (auto _ : state) {
        limiter.ProcessStereo(buffer.data(), 1024);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_LimiterBuffer);

// Sixteen one-shots over one second through the device mix path, offline.
void BM_MixSixteenOneShots(benchmark::State& state) {
    auto clip = std::make_shared<const gb::AudioClip>(*gb::EffectRecipes::Make("breakHitClip"));
    std::vector<gb::SdlMixerAudio::OfflinePlay> plays;
    for (size_t i = 0; i < 16; ++i) plays.push_back({clip, 1.0f, i * 2000});
    for (auto _ : state) benchmark::DoNotOptimize(gb::SdlMixerAudio::MixOffline(plays, 44100));
}
BENCHMARK(BM_MixSixteenOneShots)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
