// Start-up cost of the synthesised sounds, and the cost of the output mix stage.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/EffectRecipes.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/MusicComposer.h"
#include "platform/audio/SdlMixerAudio.h"
#include "platform/audio/SoundBank.h"

namespace {

// Everything the game synthesises at start-up, as it does it.
void BM_GenerateSoundBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gb::SoundBank::Generate());
    state.SetLabel("11 effects + music loop, one voice at a time");
}
BENCHMARK(BM_GenerateSoundBank)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ComposeMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gb::MusicComposer::Compose());
}
BENCHMARK(BM_ComposeMusic)->Unit(benchmark::kMillisecond);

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
