// Start-up of the game against the bare SDL2 + SDL_ttf window, run in turn in the same display:
// the time from starting the process to its "startup:" line (printed when its first frame is
// drawn) and the process's peak resident memory. The game's report mode keeps running until its
// sounds are made, so their synthesis counts in its peak.
// Usage: bench_startup GAME BARE [RUNS]   (needs a display: scripts/bench runs it under Xvfb)

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double firstFrameMs = -1;
    double peakMb = 0;
};

Run Measure(const std::vector<std::string>& command) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Run run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return {};
    close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(n));
        if (run.firstFrameMs < 0 && text.find("startup:") != std::string::npos)
            run.firstFrameMs = std::chrono::duration<double, std::milli>(
                                   std::chrono::steady_clock::now() - start)
                                   .count();
    }
    close(out[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) run.firstFrameMs = -1;
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_startup GAME BARE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    setenv("GYREBOUND_STARTUP_REPORT", "1", 1);
    auto data = std::filesystem::temp_directory_path() / "gyrebound-bench-startup";
    std::vector<std::string> game{argv[1], "--data-dir", data.string()}, bare{argv[2]};
    std::vector<double> gameMs, bareMs, gameMb, bareMb;
    Measure(bare);  // the first run of anything pays for cold caches
    for (int i = 0; i < runs; ++i) {
        std::filesystem::remove_all(data);
        Run g = Measure(game), b = Measure(bare);
        if (g.firstFrameMs < 0 || b.firstFrameMs < 0) {
            std::fprintf(stderr, "bench_startup: a run failed (is there a display?)\n");
            return 1;
        }
        gameMs.push_back(g.firstFrameMs), gameMb.push_back(g.peakMb);
        bareMs.push_back(b.firstFrameMs), bareMb.push_back(b.peakMb);
    }
    std::filesystem::remove_all(data);
    double gm = Median(gameMs), bm = Median(bareMs), gr = Median(gameMb), br = Median(bareMb);
    std::printf("first frame: game %.1f ms, bare SDL2 + SDL_ttf window %.1f ms: %.2fx\n", gm, bm,
                gm / bm);
    std::printf("peak memory: game %.1f MB, bare window %.1f MB: %.2fx\n", gr, br, gr / br);
    std::printf("(medians of %d runs each, taken in turn)\n", runs);
    return 0;
}
