#pragma once
// The command line: `gyrebound` plays in a window, `gyrebound sim` runs headless.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gb {

enum class RunMode { Play, Sim };

enum class AdsMode { Normal, Offline, Fail };

struct Options {
    RunMode mode = RunMode::Play;
    std::string
        dataDir;       // empty: the platform's data folder (window) or a fresh temporary one (sim)
    std::string lang;  // empty: English
    uint64_t seed = 1;
    AdsMode ads = AdsMode::Normal;
    // Window.
    int windowWidth = 540, windowHeight = 960;
    bool fullscreen = false;
    // Simulator.
    int scene = -1;  // -1: stay where the boot flow leads (the title screen)
    int64_t frames = -1;
    double seconds = -1;
    int screenWidth = 1080, screenHeight = 1920;
    std::string clock;  // ISO time; empty: 2026-01-01T12:00:00Z
    std::string inputFile, stateOut, screenshot;
    bool help = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace gb
