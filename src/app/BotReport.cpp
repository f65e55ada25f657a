/*
 * Turns a flat list of run results into a console listing and a Markdown page. The constructor
 * sorts the results once, and the per-seed lists rely on that order. The output goes level by
 * level and skill by skill through Summarise, which scans all results again for each cell and
 * keeps nothing between calls. WonOnFirstSeed goes the other way: it reads a page that Markdown
 * wrote, so the table's column order and the star list's format are a contract between the two.
 */
#include "app/BotReport.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

#include "app/BotLevelList.h"

namespace gb {

namespace {

// Takes its vector by value, so sorting leaves the caller's order alone. An even count averages
// the middle two: 1, 3, 5, 9 gives (3 + 5) / 2 = 4. An empty list gives -1, which Seconds later
// prints as a dash.
double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The buffer holds 63 characters and longer text is cut. The longest sentence passed in, the
// paddle-or-ring line of SummaryLines, comes to 61 with a two-digit limit, so count again before
// lengthening it.
std::string Format(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

std::string Seconds(double s) {
    return s < 0 ? "–" : Format("%.1f", s);
}

// Bit 0 of the type selects the limited form and bit 1 the lights goal, so type 3 reads "lights,
// limited". The mask keeps the index inside the four entries.
std::string Goal(int levelType) {
    static const char* kGoals[4] = {"clear", "clear, limited", "lights", "lights, limited"};
    return kGoals[levelType & 3];
}

// Joins with spaces in the order given, so 3, -1, 1 becomes "3 – 1". WonOnFirstSeed looks at the
// first character of this text, so a number must stay bare and the dash must not become a digit.
std::string StarList(const std::vector<int>& stars) {
    std::string s;
    for (int n : stars)
        s += (s.empty() ? "" : " ") + (n < 0 ? std::string("–") : std::to_string(n));
    return s;
}

}  // namespace

// Runs that were not won hold -1, and the clamp makes a level with no win count as 0 stars. The
// empty test comes first because there is no largest element to dereference then.
int BotReport::Cell::bestStars() const {
    return stars.empty() ? 0 : std::max(0, *std::max_element(stars.begin(), stars.end()));
}

// Seed is the last sort key, so within one level and skill the results run from the lowest seed
// up. Summarise appends stars in this order, which is what makes the first entry the first seed's.
BotReport::BotReport(std::vector<BotLevelResult> results) : results_(std::move(results)) {
    std::sort(results_.begin(), results_.end(),
              [](const BotLevelResult& a, const BotLevelResult& b) {
                  return std::tie(a.level, a.skill, a.seed) < std::tie(b.level, b.skill, b.seed);
              });
}

std::vector<int> BotReport::Levels() const {
    std::set<int> s;
    for (const BotLevelResult& r : results_) s.insert(r.level);
    return {s.begin(), s.end()};
}

// The order is fixed here rather than taken from the sorted results, where "ordinary" would come
// before "strong". Strong has to lead because WonOnFirstSeed reads the first skill's columns. A
// new skill name must be added here to appear in the output.
std::vector<std::string> BotReport::Skills() const {
    std::vector<std::string> out;
    for (const char* name : {"strong", "ordinary"})
        if (std::any_of(results_.begin(), results_.end(),
                        [&](const BotLevelResult& r) { return r.skill == name; }))
            out.push_back(name);
    return out;
}

BotReport::Cell BotReport::Summarise(int level, const std::string& skill) const {
    Cell c;
    std::vector<double> scores, wins;
    for (const BotLevelResult& r : results_) {
        if (r.level != level || r.skill != skill) continue;
        ++c.runs;
        c.stars.push_back(r.outcome == BotOutcome::Won ? r.stars : -1);
        scores.push_back(r.score);
        c.bestScore = std::max(c.bestScore, static_cast<double>(r.score));
        // A stuck run counts as a timeout too, so runs minus wins minus timeouts leaves the runs
        // that were lost.
        if (r.outcome == BotOutcome::TimedOut || r.outcome == BotOutcome::Stuck) ++c.timeouts;
        if (r.outcome == BotOutcome::Won) {
            ++c.wins;
            wins.push_back(r.winSeconds);
        }
        c.longestUntouched = std::max(c.longestUntouched, r.longestUntouched);
        c.longestWithoutRing = std::max(c.longestWithoutRing, r.longestWithoutRing);
    }
    // With no runs the median is -1, which the clamp turns into 0. The median win time below keeps
    // its -1, since there it means never won.
    c.medianScore = std::max(0.0, Median(scores));
    c.medianWinSeconds = Median(wins);
    return c;
}

// The test on runs keeps out levels that were played only with another skill; they were not tried,
// which is different from never won.
std::vector<int> BotReport::LevelsNeverWon(const std::string& skill) const {
    std::vector<int> out;
    for (int level : Levels()) {
        const Cell c = Summarise(level, skill);
        if (c.runs > 0 && c.wins == 0) out.push_back(level);
    }
    return out;
}

std::vector<int> BotReport::WonOnFirstSeed(const std::string& markdown) {
    std::vector<int> out;
    size_t start = 0;
    while (start < markdown.size()) {
        size_t end = markdown.find('\n', start);
        if (end == std::string::npos) end = markdown.size();
        const std::string line = markdown.substr(start, end - start);
        start = end + 1;
        // | level | goal | star scores | strong: won | strong: stars | ...
        std::vector<std::string> cells;
        // The bar at position 0 only opens the row and yields no cell. For "| a | b |" the cells
        // are " a " and " b ", so index 4 is the fifth column, the first skill's stars.
        for (size_t at = 0, bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1)
            if (at > 0) cells.push_back(line.substr(at, bar - at));
        // The separator row starts with "|-" and drops out here, as do prose lines and rows with
        // too few cells.
        if (line.rfind("| ", 0) != 0 || cells.size() < 5) continue;
        std::vector<int> level;
        // On a cell of nothing but spaces the first erase removes everything, and the second then
        // starts at npos + 1, which is 0, and leaves it empty.
        auto trim = [](std::string t) {
            t.erase(0, t.find_first_not_of(' '));
            t.erase(t.find_last_not_of(' ') + 1);
            return t;
        };
        std::string err;
        if (!BotLevelList::Parse(trim(cells[0]), &level, &err) || level.size() != 1) continue;
        const std::string stars = trim(cells[4]);
        // A leading digit means the first seed won, even with 0 stars. The dash is several bytes
        // in UTF-8, and the cast keeps such bytes in the range isdigit accepts.
        if (!stars.empty() && std::isdigit(static_cast<unsigned char>(stars[0])))
            out.push_back(level[0]);
    }
    return out;
}

std::string BotReport::ConsoleLines() const {
    std::string out;
    for (int level : Levels())
        for (const std::string& skill : Skills()) {
            const Cell c = Summarise(level, skill);
            if (c.runs == 0) continue;
            char line[256];
            std::snprintf(
                line, sizeof line,
                "%-5s %-8s won %d/%d (out of time %d)  stars %s  score %.0f (best %.0f)  win %s s  "
                "untouched %.1f s  no ring %.1f s\n",
                BotLevelList::Name(level).c_str(), skill.c_str(), c.wins, c.runs, c.timeouts,
                StarList(c.stars).c_str(), c.medianScore, c.bestScore,
                Seconds(c.medianWinSeconds).c_str(), c.longestUntouched, c.longestWithoutRing);
            out += line;
        }
    return out;
}

// The totals and the percentage are taken over all levels in the report, whichever skill played
// them: 9 three-star levels of 36 give 25 %. A level won with 0 stars counts as won but not under
// one star.
std::string BotReport::SummaryLines(const std::string& skill) const {
    const std::vector<int> levels = Levels();
    int won = 0, oneStar = 0, threeStars = 0;
    std::string drifting, circling;
    for (int level : levels) {
        const Cell c = Summarise(level, skill);
        won += c.wins > 0;
        oneStar += c.bestStars() >= 1;
        threeStars += c.bestStars() >= 3;
        if (c.longestUntouched >= kDriftSeconds)
            drifting += (drifting.empty() ? "" : ", ") + BotLevelList::Name(level);
        if (c.longestWithoutRing >= kDriftSeconds)
            circling += (circling.empty() ? "" : ", ") + BotLevelList::Name(level);
    }
    const double n = static_cast<double>(levels.size());
    std::string s = "- **" + skill + "**: won on some seed " + std::to_string(won) + " of " +
                    std::to_string(levels.size()) + " levels; one star on " +
                    std::to_string(oneStar) + "; three stars on " + std::to_string(threeStars) +
                    Format(" (%.0f %%)", n > 0 ? 100.0 * threeStars / n : 0.0) + ".\n";
    std::string never;
    for (int level : LevelsNeverWon(skill))
        never += (never.empty() ? "" : ", ") + BotLevelList::Name(level);
    s += "  Never won: " + (never.empty() ? std::string("none") : never) + ".\n";
    s += Format("  A ball %.0f s or longer without touching a paddle or a ring: ", kDriftSeconds) +
         (drifting.empty() ? std::string("none") : drifting) + ".\n";
    s += Format("  A ball %.0f s or longer without touching a ring: ", kDriftSeconds) +
         (circling.empty() ? std::string("none") : circling) + ".\n";
    return s;
}

std::string BotReport::Markdown() const {
    const std::vector<std::string> skills = Skills();
    std::set<uint64_t> seeds;
    for (const BotLevelResult& r : results_) seeds.insert(r.seed);
    std::string seedText;
    for (uint64_t s : seeds) seedText += (seedText.empty() ? "" : ", ") + std::to_string(s);

    std::string md = "# Level report\n\n";
    // The skill figures in this text are typed out, not read from BotSkill, so a change to the
    // skill settings has to be repeated here.
    md +=
        "Written by `gyrebound bot --report`: the autoplayer played every level below from a "
        "fresh save (start speed 3, no items, no continues) on seeds " +
        seedText +
        " with each skill setting. *strong* reacts in 0.05 s, meets the ball within "
        "about 1.5° and aims its launches at rings; *ordinary* reacts in 0.22 s, within about "
        "6°, and launches where it happens to stand half of the time. Scores are final scores "
        "(after the paddles-left multiplier on a win); *stars* lists each seed's stars, – where "
        "that "
        "run was not won. *Untouched* is the longest stretch in "
        "which no ball touched a paddle or a ring, *no ring* the longest in which no ball "
        "touched a ring; both in game seconds.\n\n## Summary\n\n";
    for (const std::string& skill : skills) md += SummaryLines(skill);
    md += "\n## Levels\n\n| Level | Goal | Star scores |";
    std::string rule = "|---|---|---|";
    for (const std::string& skill : skills) {
        md += " " + skill +
              ": won | stars | median score | best score | median win s | "
              "untouched s | no ring s |";
        // Seven columns for each skill, matching the seven headings above and the seven cells of
        // each row below. All three places have to change together.
        rule += "---:|---|---:|---:|---:|---:|---:|";
    }
    md += "\n" + rule + "\n";
    for (int level : Levels()) {
        // Goal and star scores belong to the level, so whichever run of it is found will do. The
        // pointer is set by the time it is used, because Levels takes its numbers from these same
        // results.
        const BotLevelResult* any = nullptr;
        for (const BotLevelResult& r : results_)
            if (r.level == level) any = &r;
        md += "| " + BotLevelList::Name(level) + " | " + Goal(any->levelType) + " | " +
              std::to_string(any->starScores[0]) + " / " + std::to_string(any->starScores[1]) +
              " / " + std::to_string(any->starScores[2]) + " |";
        for (const std::string& skill : skills) {
            const Cell c = Summarise(level, skill);
            if (c.runs == 0) {
                // Seven empty cells keep the next skill's figures under their own headings.
                md += " | | | | | | |";
                continue;
            }
            md += " " + std::to_string(c.wins) + "/" + std::to_string(c.runs) + " | " +
                  StarList(c.stars) + " | " + Format("%.0f", c.medianScore) + " | " +
                  Format("%.0f", c.bestScore) + " | " + Seconds(c.medianWinSeconds) + " | " +
                  Format("%.1f", c.longestUntouched) + " | " +
                  Format("%.1f", c.longestWithoutRing) + " |";
        }
        md += "\n";
    }
    return md;
}

}  // namespace gb
