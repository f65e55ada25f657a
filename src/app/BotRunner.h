#pragma once
// `gyrebound bot`: plays arcade levels headless with the autoplayer, each run on a fresh game
// with its own data folder at fixed 1/60 s frames, and reports per level win rate, stars, score,
// time to win and the longest untouched stretch. Deterministic per level, seed and skill.

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "app/BotPilot.h"
#include "app/CommandLine.h"

namespace gb {

enum class BotOutcome { Won, Lost, TimedOut, Stuck };

/// One level played once.
struct BotLevelResult {
    int level = 0;  ///< catalogue index
    std::string skill;
    uint64_t seed = 0;
    BotOutcome outcome = BotOutcome::Stuck;
    float score = 0;  ///< final score (after the paddles-left multiplier when won)
    int stars = 0;
    double winSeconds = -1;  ///< game seconds in play until the last ring went
    double playSeconds = 0;
    double longestUntouched = 0;    ///< no ball touched a paddle or a ring
    double longestWithoutRing = 0;  ///< no ball touched a ring
    int paddlesLost = 0;
    int64_t frames = 0;
    int levelType = 0;
    std::array<int, 3> starScores{};
};

void to_json(nlohmann::json& j, const BotLevelResult& r);
void from_json(const nlohmann::json& j, BotLevelResult& r);

struct BotRunSpec {
    int level = 0;
    uint64_t seed = 1;
    BotSkill skill;
    double maxSeconds = 300;
    int screenWidth = 1080, screenHeight = 1920;
    std::string assets;  ///< the game's data folder; empty: looked for as the game does
};

class BotRunner {
public:
    /// Plays one level from a fresh start until it is won (and tallied), lost, or out of time.
    static BotLevelResult PlayLevel(const BotRunSpec& desc);
    /// The command: returns 0, 1 when the game's data or a planned level's file is missing or
    /// refused, when --fail-unwinnable finds a level the strong player never won, or when the
    /// report cannot be written, 2 on bad input.
    static int Run(const Options& options);
};

}  // namespace gb
