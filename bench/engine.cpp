// Engine frame cost, and start-up from nothing to the first drawn title frame.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Game.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Core.h"
#include "platform/render/OffscreenTarget.h"

namespace {

// Gives each object a small, real write to its transform per frame, so the benchmark measures the
// engine's update pass and not empty calls.
class Spinner : public gb::Behaviour {
public:
    float speed = 1;
    void Update() override {
        object()->localRotation += speed * gb::Time::deltaTime;
        object()->localPosition.x += 0.01f;
    }
};

void BM_EngineFrame1000Objects(benchmark::State& state) {
    gb::Engine engine(1);
    for (int i = 0; i < 1000; ++i)
        engine.Create("o" + std::to_string(i))->Add<Spinner>()->speed = i;
    engine.Awaken();
    // One frame runs untimed, so that work done only on the first frame stays out of the result.
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EngineFrame1000Objects);

void BM_StartupToFirstTitleFrame(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "gyrebound-bench-startup";
    std::string error;
    // Made once outside the loop: creating the target is not part of the measured start-up.
    auto target = gb::OffscreenTarget::Create(540, 960, &error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        // Emptying the folder makes every pass a first run without saves; the removal itself is
        // inside the timed part.
        std::filesystem::remove_all(dir);
        gb::Options options;
        gb::Game game(options, std::make_unique<gb::NullAudio>(), /*headless=*/true);
        game.SetScreenSize(540, 960);
        if (!game.Start(dir.string(), &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        while (game.engine().activeScene() != 2) game.Frame(1.0f / 60);
        // The loop above stops as soon as scene 2 is active; this gives that scene one more frame
        // before it is drawn.
        game.Frame(1.0f / 60);
        game.Render(target->Painter());
        target->Pixel(0, 0);  // waits for the drawing to land
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartupToFirstTitleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
