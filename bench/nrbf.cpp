// Save and load of both records through the MS-NRBF codec. When mcs and mono are installed it
// then times Mono's BinaryFormatter on the same PlayerData (tests/interop/NrbfPeer.cs in its
// "bench" mode) and prints how many times faster ours is; the goal is at least 100x.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/core/Engine.h"
#include "platform/storage/DataFolder.h"
#include "state/DataManager.h"
#include "state/SaveCodec.h"
#include "state/TimerDataManager.h"

namespace {

using namespace gb;

// Fills the record with varied values in place of the first-run ones. For example area 1, level 2
// gets the score 22 * 137.25 = 3019.5 and rank 3, and every third area is unlocked, starting at 0.
PlayerData BusyPlayer() {
    PlayerData p = PlayerData::FirstRun();
    p.coins = 1234;
    p.zenScore = 98765.5f;
    for (int a = 0; a < PlayerData::kAreas; ++a) {
        for (int l = 0; l < PlayerData::kLevels; ++l) {
            p.ArcScores[a][l] = (a * 20 + l) * 137.25f;
            p.ArcCompletionRank[a][l] = (a + l) % 4;
        }
        p.AreaUnlocked[a] = a % 3 == 0;
    }
    return p;
}

TimerData BusyTimers() {
    // A fixed time instead of the current one keeps the record the same from run to run.
    TimerData t = TimerData::FirstRun(DateTime::FromTicks(638470000000000000, DateTimeKind::Local));
    t.lives = 1;
    t.adsWatched = 2;
    return t;
}

void EncodePlayer(benchmark::State& state) {
    const PlayerData p = BusyPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(EncodePlayerData(p));
    // The size comes from one more encoding after the timed loop, so it adds nothing to the
    // measured time.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * EncodePlayerData(p).size()));
}
BENCHMARK(EncodePlayer);

void DecodePlayer(benchmark::State& state) {
    // Encoded once before the loop, so only decoding is timed.
    const auto bytes = EncodePlayerData(BusyPlayer());
    for (auto _ : state) {
        auto decoded = DecodePlayerData(bytes);
        if (!decoded) state.SkipWithError(decoded.error().message.c_str());
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecodePlayer);

void EncodeTimers(benchmark::State& state) {
    const TimerData t = BusyTimers();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeTimerData(t));
}
BENCHMARK(EncodeTimers);

void DecodeTimers(benchmark::State& state) {
    const auto bytes = EncodeTimerData(BusyTimers());
    for (auto _ : state) {
        auto decoded = DecodeTimerData(bytes);
        if (!decoded) state.SkipWithError(decoded.error().message.c_str());
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(DecodeTimers);

// Save() and Load() of the record holders with their files, as the game runs them.
struct HolderBench {
    // Declared before the constructor body runs, as the scenes that create the two record holders
    // are registered on it and loaded there.
    Engine engine{1};
    std::string dir;
    HolderBench() {
        char tmpl[] = "/tmp/gb-save-bench-XXXXXX";
        dir = mkdtemp(tmpl) ? tmpl : "/tmp";
        std::string error;
        DataFolder::Game().Open(dir, &error);
        engine.scenes().Register(0, "Boot", [](Engine& e) { e.Create("DataManager")->Add<DataManager>(); });
        engine.scenes().Register(1, "Setup Scene", [](Engine& e) { e.Create("TimerDataManager")->Add<TimerDataManager>(); });
        engine.LoadSceneNow(0);
        engine.LoadSceneNow(1);
        // The holder is reached through its static pointer, so scene 0 must have been loaded by
        // now.
        DataManager::data->CopyFrom(BusyPlayer());
    }
    ~HolderBench() { std::system(("rm -rf " + dir).c_str()); }
};

void SavePlayerFile(benchmark::State& state) {
    HolderBench h;
    for (auto _ : state) DataManager::data->Save();
}
BENCHMARK(SavePlayerFile)->Unit(benchmark::kMicrosecond);

void LoadPlayerFile(benchmark::State& state) {
    HolderBench h;
    // Puts a file with the busy values in place for the loop to read.
    DataManager::data->Save();
    for (auto _ : state) {
        // Each pass goes back to first-run values before loading, and the reported time covers
        // both calls.
        DataManager::data->ApplyFirstRunValues();
        DataManager::data->Load();
    }
}
BENCHMARK(LoadPlayerFile)->Unit(benchmark::kMicrosecond);

void SaveTimerFile(benchmark::State& state) {
    HolderBench h;
    for (auto _ : state) TimerDataManager::instance->SaveTimers();
}
BENCHMARK(SaveTimerFile)->Unit(benchmark::kMicrosecond);

void LoadTimerFile(benchmark::State& state) {
    HolderBench h;
    for (auto _ : state) TimerDataManager::instance->LoadTimers();  // reads, then saves again
}
BENCHMARK(LoadTimerFile)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's real time per iteration, in nanoseconds, for the comparison.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nanoseconds;

    // Runs are stored under their full name, and a later run with the same name replaces the
    // earlier value.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The multiplier is the number of units in a second, so 12 microseconds become 12 /
            // 1e6 * 1e9 = 12000 ns.
            const double perUnit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime() / perUnit * 1e9;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Runs a shell command and appends its standard output to `output`, keeping what is already there.
// True only if the command could be started and exited with status 0.
bool Run(const std::string& command, std::string* output) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output->append(buffer, n);
    return pclose(pipe) == 0;
}

// Reads the number after the name and a space: "serialize_ns 5200" gives 5200, and a missing name
// gives 0. The first match counts, and "serialize_ns " also occurs inside "deserialize_ns ", so
// the peer's output must have the write time first.
double Field(const std::string& text, const std::string& name) {
    const size_t at = text.find(name + " ");
    return at == std::string::npos ? 0 : std::stod(text.substr(at + name.size() + 1));
}

// Builds the Mono peer in a temporary folder, runs it and prints its times beside ours. `ours`
// must hold both player benchmarks, since at() throws on a missing key.
void CompareWithMono(const std::map<std::string, double>& ours) {
    std::string ignored;
    if (!Run("command -v mcs >/dev/null && command -v mono >/dev/null", &ignored)) {
        std::printf("\nmcs or mono not found: no comparison with BinaryFormatter\n");
        return;
    }
    char dir[] = "/tmp/gb-nrbf-bench-XXXXXX";
    if (!mkdtemp(dir)) return;
    const std::string peer = std::string(dir) + "/NrbfPeer.exe";
    std::string output;
    // The peer runs only if it compiled; both commands append to the same output, which is printed
    // on failure.
    const bool ok =
        Run("mcs -nologo -out:" + peer + " " GB_SOURCE_DIR "/tests/interop/NrbfPeer.cs", &output) &&
        Run("mono " + peer + " bench 300", &output);
    // Removed before the result is judged, so a failed build or run leaves no folder behind
    // either.
    Run("rm -rf " + std::string(dir), &ignored);
    const double monoWrite = Field(output, "serialize_ns"),
                 monoRead = Field(output, "deserialize_ns");
    // Field returns 0 for a missing time, so incomplete output counts as a failure too.
    if (!ok || monoWrite <= 0 || monoRead <= 0) {
        std::printf("\nthe Mono peer failed:\n%s\n", output.c_str());
        return;
    }
    const double ourWrite = ours.at("EncodePlayer"), ourRead = ours.at("DecodePlayer");
    std::printf("\nPlayerData        ours (ns)  Mono BinaryFormatter (ns)  ours is faster by\n");
    // The last column is Mono's time over ours: 52000 ns against 400 ns prints 130x.
    std::printf("  serialise    %10.0f  %25.0f  %16.0fx\n", ourWrite, monoWrite,
                monoWrite / ourWrite);
    std::printf("  deserialise  %10.0f  %25.0f  %16.0fx\n", ourRead, monoRead, monoRead / ourRead);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A benchmark filter can leave either one out, and then there is nothing to compare.
    if (reporter.nanoseconds.count("EncodePlayer") && reporter.nanoseconds.count("DecodePlayer")) {
        CompareWithMono(reporter.nanoseconds);
    }
    return 0;
}
