#pragma once
// The command line: `gyrebound` plays in a window, `gyrebound sim` runs headless, `gyrebound bot`
// plays arcade levels with the autoplayer.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gb {

enum class RunMode { Play, Sim, Bot };

/// Which simulated players the autoplayer runs.
enum class BotSkillChoice { Strong, Ordinary, Both };

enum class AdsMode { Normal, Offline, Fail };

struct Options {
    RunMode mode = RunMode::Play;
    std::string
        dataDir;       // empty: the platform's data folder (window) or a fresh temporary one (sim)
    std::string lang;  // empty: English
    std::string assets;  // the game's data folder; empty: looked for (AssetFolder)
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
    // Autoplayer (also uses seed as the first seed and the simulator's screen size).
    std::vector<int> botLevels;  // catalogue indices 0..199; empty: every level
    int botSeeds = 1;
    BotSkillChoice botSkill = BotSkillChoice::Both;
    double botMaxSeconds = 300;  // game seconds of play per level before giving up
    std::string botReport;       // Markdown report file; empty: none
    bool botFailUnwinnable = false;
    std::string botBaseline;  // a committed report: only the levels it shows won must be won
    int botJobs = 1;          // worker processes
    bool help = false;
    bool version = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();
/// "gyrebound VERSION" and a newline.
std::string VersionText();

}  // namespace gb
