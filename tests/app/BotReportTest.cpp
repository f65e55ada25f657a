// The level report and the bot's options: a row per level with the right figures, the baseline
// read back from a written report, and bad option values refused (main turns that into exit 2).

#include <gtest/gtest.h>

#include "app/BotLevelList.h"
#include "app/BotReport.h"
#include "app/CommandLine.h"

namespace gb {
namespace {

// Builds one run's result from the fields the report reads. The seed doubles as longestUntouched,
// so the largest seed in a group is also the longest stretch expected for it. Runs that were not
// won pass -1 for winSeconds.
BotLevelResult Run(int level, const char* skill, uint64_t seed, BotOutcome outcome, float score,
                   int stars, double winSeconds) {
    BotLevelResult r;
    r.level = level;
    r.skill = skill;
    r.seed = seed;
    r.outcome = outcome;
    r.score = score;
    r.stars = stars;
    r.winSeconds = winSeconds;
    r.longestUntouched = static_cast<double>(seed);
    r.starScores = {5000, 7500, 10000};
    return r;
}

// Level numbers count from 0. Level 0 has wins and a loss under one skill plus a single run under
// another, level 1 has runs but no win, and level 199 is the last of the 200. Changing a figure
// here changes the expectations of both report tests below.
std::vector<BotLevelResult> ThreeLevels() {
    using O = BotOutcome;
    return {
        Run(0, "strong", 1, O::Won, 12000, 3, 20), Run(0, "strong", 2, O::Won, 6000, 1, 40),
        Run(0, "strong", 3, O::Lost, 2000, 0, -1), Run(0, "ordinary", 1, O::Won, 5000, 1, 90),
        Run(1, "strong", 1, O::Lost, 1000, 0, -1), Run(1, "strong", 2, O::TimedOut, 3000, 0, -1),
        Run(199, "strong", 1, O::Won, 8000, 2, 60)};
}

TEST(BotReport, FiguresPerLevelAndSkill) {
    BotReport report(ThreeLevels());
    // The strong runs of level 0 score 12000, 6000 and 2000, so the median of 6000 counts the lost
    // run too. The ordinary run of the same level must not leak into the cell, or runs would be 4.
    const BotReport::Cell c = report.Summarise(0, "strong");
    EXPECT_EQ(c.runs, 3);
    EXPECT_EQ(c.wins, 2);
    // A run that was not won shows as -1, although its own result carries 0 stars.
    EXPECT_EQ(c.stars, (std::vector<int>{3, 1, -1}));
    EXPECT_EQ(c.bestStars(), 3);
    EXPECT_DOUBLE_EQ(c.medianScore, 6000);
    EXPECT_DOUBLE_EQ(c.bestScore, 12000);
    EXPECT_DOUBLE_EQ(c.medianWinSeconds, 30);  // the two wins only
    EXPECT_DOUBLE_EQ(c.longestUntouched, 3);
    EXPECT_EQ(report.Summarise(1, "strong").timeouts, 1);
    // A level and skill with no runs gives an empty cell with a count of 0.
    EXPECT_EQ(report.Summarise(1, "ordinary").runs, 0);
    // Level 1 ended once in a loss and once in a timeout, and neither counts as a win.
    EXPECT_EQ(report.LevelsNeverWon("strong"), std::vector<int>{1});
}

TEST(BotReport, MarkdownHasARowPerLevelAndReadsBackItsWins) {
    const std::string md = BotReport(ThreeLevels()).Markdown();
    // The leading newline ties each match to the start of a table row. Index 199 is 9 * 20 + 19,
    // which prints as 10-20.
    for (const char* row : {"\n| 1-1 | clear |", "\n| 1-2 | clear |", "\n| 10-20 | clear |"})
        EXPECT_NE(md.find(row), std::string::npos) << row;
    // Level 2 has no results, so it gets no row, not even an empty one.
    EXPECT_EQ(md.find("| 1-3 |"), std::string::npos);
    EXPECT_NE(md.find("| 5000 / 7500 / 10000 |"), std::string::npos);
    EXPECT_NE(md.find("Never won: 1-2."), std::string::npos);
    // Reading the text back gives level indices again. Levels 0 and 199 were won on seed 1 and
    // level 1 was lost on it, so level 1 is absent.
    EXPECT_EQ(BotReport::WonOnFirstSeed(md), (std::vector<int>{0, 199}));
}

TEST(BotOptions, LevelSelections) {
    struct Case {
        const char* text;
        std::vector<int> levels;
    };
    // Both parts of a name count from 1 with 20 levels to an area, so 2-19 is 1 * 20 + 18 = 38. A
    // range includes both ends and may cross into the next area. The result is sorted and holds
    // each level once, whatever the order or repeats in the text.
    const Case cases[] = {{"1-1", {0}},
                          {"1-20,2-1", {19, 20}},
                          {"2-19..3-2", {38, 39, 40, 41}},
                          {"1-3,1-1,1-3", {0, 2}},
                          {"10-20", {199}}};
    for (const Case& c : cases) {
        std::vector<int> got;
        std::string error;
        ASSERT_TRUE(BotLevelList::Parse(c.text, &got, &error)) << c.text << ": " << error;
        EXPECT_EQ(got, c.levels) << c.text;
    }
    std::vector<int> all;
    std::string error;
    ASSERT_TRUE(BotLevelList::Parse("all", &all, &error));
    EXPECT_EQ(all.size(), 200u);
    // Index 47 is 2 * 20 + 7, hence area 3, level 8.
    EXPECT_EQ(BotLevelList::Name(47), "3-8");
}

TEST(BotOptions, ParsesTheBotCommand) {
    // --seeds and --seed are separate options: the 3 lands in botSeeds and the 5 in seed, the same
    // field the simulator's --seed fills.
    auto r = ParseCommandLine({"bot", "--levels", "1-1..1-3", "--seeds", "3", "--seed", "5",
                               "--skill", "strong", "--max-seconds", "90", "--report", "r.md",
                               "--fail-unwinnable", "--baseline", "b.md", "--jobs", "4"});
    ASSERT_TRUE(r.options) << r.error;
    const Options& o = *r.options;
    EXPECT_EQ(o.mode, RunMode::Bot);
    EXPECT_EQ(o.botLevels, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(o.botSeeds, 3);
    EXPECT_EQ(o.seed, 5u);
    EXPECT_EQ(o.botSkill, BotSkillChoice::Strong);
    EXPECT_DOUBLE_EQ(o.botMaxSeconds, 90);
    EXPECT_EQ(o.botReport, "r.md");
    EXPECT_TRUE(o.botFailUnwinnable);
    EXPECT_EQ(o.botBaseline, "b.md");
    EXPECT_EQ(o.botJobs, 4);
    const auto plain = ParseCommandLine({"bot"});
    ASSERT_TRUE(plain.options);
    EXPECT_TRUE(plain.options->botLevels.empty());  // every level
    EXPECT_EQ(plain.options->botSkill, BotSkillChoice::Both);
}

TEST(BotOptions, RejectsBadValues) {
    // The first six selections fail on area or level numbers out of range, a range running
    // backwards, an empty item after a comma, and a word that is no level. The last four are
    // options given to the wrong mode, including a bot option with no mode word at all.
    const std::vector<std::vector<std::string>> bad = {
        {"bot", "--levels", "0-1"},     {"bot", "--levels", "1-21"},
        {"bot", "--levels", "11-1"},    {"bot", "--levels", "1-5..1-2"},
        {"bot", "--levels", "1-1,"},    {"bot", "--levels", "one"},
        {"bot", "--seeds", "0"},        {"bot", "--seeds", "x"},
        {"bot", "--skill", "expert"},   {"bot", "--max-seconds", "0"},
        {"bot", "--max-seconds", "-3"}, {"bot", "--jobs", "0"},
        {"bot", "--report", ""},        {"bot", "--levels"},
        {"bot", "--frames", "10"},      {"sim", "--levels", "1-1"},
        {"bot", "--window", "540x960"}, {"--skill", "strong"}};
    for (const auto& args : bad) {
        const ParseResult r = ParseCommandLine(args);
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_FALSE(r.options) << joined;
        EXPECT_FALSE(r.error.empty()) << joined;
    }
}

}  // namespace
}  // namespace gb
