#pragma once
// The level report: per level and skill setting, over the seeds played, the win rate, the stars
// reached, median and best score against the three star scores, median time to win and the
// longest untouched stretch; as console lines and as a Markdown page. Holds no timings, so the
// same runs always give the same page.

#include <string>
#include <vector>

#include "app/BotRunner.h"

namespace gb {

class BotReport {
public:
    /// A ball this long without touching a paddle or a ring marks a level as drifting.
    static constexpr double kDriftSeconds = 30;

    explicit BotReport(std::vector<BotLevelResult> results);

    /// One line per level and skill.
    std::string ConsoleLines() const;
    /// The Markdown page: how it was made, a summary, and a table with a row per level.
    std::string Markdown() const;
    /// Levels played with `skill` and never won on any seed.
    std::vector<int> LevelsNeverWon(const std::string& skill) const;
    /// Levels a committed report shows the strong player winning on its first seed.
    static std::vector<int> WonOnFirstSeed(const std::string& markdown);

    /// Figures of one level with one skill.
    struct Cell {
        int runs = 0, wins = 0, timeouts = 0;  ///< timeouts: neither won nor lost in time
        std::vector<int> stars;  ///< per seed, in seed order; -1 where that run was not won
        double medianScore = 0, bestScore = 0;
        double medianWinSeconds = -1;  ///< -1: never won
        double longestUntouched = 0, longestWithoutRing = 0;
        int bestStars() const;
    };
    /// The cell of `level` and `skill`; runs 0 when it was not played.
    Cell Summarise(int level, const std::string& skill) const;

private:
    std::vector<int> Levels() const;
    std::vector<std::string> Skills() const;
    std::string SummaryLines(const std::string& skill) const;

    std::vector<BotLevelResult> results_;
};

}  // namespace gb
