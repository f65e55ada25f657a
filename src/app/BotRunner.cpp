/*
 * Plays a plan of levels, skills and seeds with the autoplayer and reports how the runs went. Run
 * expands the options into a plan, checks the level files, then plays the runs in this process or
 * in forked workers that send results back as JSON lines through pipes. PlayLevel builds a
 * complete game for each run with its own save folder, clock and seed, and drives it frame by
 * frame: look, act, advance, tally. The clock and the game's singletons are shared by the whole
 * process, so runs go side by side only in separate processes. The sorted results then feed the
 * report and the exit code.
 */
#include "app/BotRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/BotLevelList.h"
#include "app/BotReport.h"
#include "app/BotTally.h"
#include "app/BotView.h"
#include "app/Game.h"
#include "arcade/LevelCatalogue.h"
#include "arcade/LevelData.h"
#include "arcade/LevelLoader.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/storage/AssetFolder.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/Canvas.h"
#include "play/GM.h"

namespace gb {

namespace {

// Each frame advances the game by this fixed step however long it takes to compute, so time limits
// count game seconds, not real ones.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBootFrameLimit = 120;
// Level n is scene 7 + n, so level 5 loads scene 12.
constexpr int kTitleScene = 2, kFirstLevelScene = 7;
constexpr double kStuckSeconds = 30;  // paused this long with nothing to tap: give up
constexpr double kTallySeconds = 10;  // from the last ring to the final score, at most
// Differs from BotPilot::kFinger, so a tap on a button is a separate pointer from the finger that
// may be holding the grip.
constexpr int64_t kTapPointer = 1'000'000;

// These words are also what from_json compares against when a worker's result is read back, so
// both must change together. Stuck leaves the switch and takes the final return.
const char* OutcomeName(BotOutcome o) {
    switch (o) {
        case BotOutcome::Won:
            return "won";
        case BotOutcome::Lost:
            return "lost";
        case BotOutcome::TimedOut:
            return "timeout";
        case BotOutcome::Stuck:
            break;
    }
    return "stuck";
}

/// A data folder for one run, so runs never share a save and never touch a player's files.
class RunFolder {
public:
    // mkdtemp fills in the X's and creates the folder in one step, so workers running side by side
    // get different ones. On failure the path stays empty, which PlayLevel tests before starting
    // the game.
    RunFolder() {
        // In memory where there is such a folder: every save is flushed to disk otherwise.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "gyrebound-bot-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    // The error code overload keeps a failed removal from throwing out of a destructor.
    ~RunFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Pointer events pass straight through. A tap becomes a down and an up at the same point, both
// queued before the next frame; if the button cannot be found, nothing is queued and the pilot can
// decide again from the next view.
void Apply(Game& game, const BotAction& a) {
    if (a.kind == BotAction::Kind::Pointer) {
        game.QueueInput(a.event);
        return;
    }
    // Taps land on the shown button's centre, so a panel over it still blocks it.
    auto centre = FindButtonCentre(game.engine(), a.calls);
    if (!centre) return;
    game.QueueInput({InputEvent::Type::PointerDown, kTapPointer, *centre});
    game.QueueInput({InputEvent::Type::PointerUp, kTapPointer, *centre});
}

}  // namespace

// Carries a result from a worker to the parent. A field added here needs its line in from_json as
// well, or it is lost whenever workers are used.
void to_json(nlohmann::json& j, const BotLevelResult& r) {
    j = {{"level", r.level},
         {"skill", r.skill},
         {"seed", r.seed},
         {"outcome", OutcomeName(r.outcome)},
         {"score", r.score},
         {"stars", r.stars},
         {"winSeconds", r.winSeconds},
         {"playSeconds", r.playSeconds},
         {"longestUntouched", r.longestUntouched},
         {"longestWithoutRing", r.longestWithoutRing},
         {"paddlesLost", r.paddlesLost},
         {"frames", r.frames},
         {"levelType", r.levelType},
         {"starScores", r.starScores}};
}

// at() throws when a key is missing, so a line lacking a field is not read as zeros. An outcome
// word that matches none of the three becomes Stuck.
void from_json(const nlohmann::json& j, BotLevelResult& r) {
    r.level = j.at("level");
    r.skill = j.at("skill");
    r.seed = j.at("seed");
    const std::string outcome = j.at("outcome");
    r.outcome = outcome == "won"       ? BotOutcome::Won
                : outcome == "lost"    ? BotOutcome::Lost
                : outcome == "timeout" ? BotOutcome::TimedOut
                                       : BotOutcome::Stuck;
    r.score = j.at("score");
    r.stars = j.at("stars");
    r.winSeconds = j.at("winSeconds");
    r.playSeconds = j.at("playSeconds");
    r.longestUntouched = j.at("longestUntouched");
    r.longestWithoutRing = j.at("longestWithoutRing");
    r.paddlesLost = j.at("paddlesLost");
    r.frames = j.at("frames");
    r.levelType = j.at("levelType");
    r.starScores = j.at("starScores").get<std::array<int, 3>>();
}

// Plays one run from a fresh save to its end and returns its figures. If the folder or the game
// cannot be set up, the result comes back with only level, skill and seed filled in. Locals are
// destroyed in reverse order, so the game goes first, then its folder, then the clock setting, and
// the clock itself last.
BotLevelResult BotRunner::PlayLevel(const BotRunSpec& desc) {
    BotLevelResult result;
    result.level = desc.level;
    result.skill = desc.skill.name;
    result.seed = desc.seed;

    int64_t utc = 0, offset = 0;
    ParseIsoTime("2026-01-01T12:00:00Z", &utc, &offset);
    // Starting from a fixed instant keeps the day on which the bot is run from influencing the
    // game.
    ManualClock clock(utc, offset);
    SetClock(&clock);
    // The global clock points at a local object, so it has to be cleared on each way out, the
    // early return included.
    struct ClockReset {
        ~ClockReset() { SetClock(nullptr); }
    } clockReset;

    RunFolder folder;
    Options o;
    o.mode = RunMode::Bot;
    o.seed = desc.seed;
    o.ads = AdsMode::Offline;
    o.assets = desc.assets;
    Game game(o, std::make_unique<NullAudio>([] { return Time::time; }), /*headless=*/true);
    game.SetScreenSize(desc.screenWidth, desc.screenHeight);
    std::string error;
    if (folder.path().empty() || !game.Start(folder.path(), &error)) return result;
    Engine& engine = game.engine();
    // Waits for the title scene, but for at most 120 frames, which is 2 s of game time; after that
    // the level is loaded regardless.
    for (int i = 0; i < kBootFrameLimit && engine.activeScene() != kTitleScene; ++i)
        game.Frame(kFrame);
    engine.LoadScene(kFirstLevelScene + desc.level);
    // The round manager knows its scene from its first frame on.
    for (int i = 0; i < kBootFrameLimit && !BotView::Capture(engine).inRound; ++i)
        game.Frame(kFrame);
    game.Frame(kFrame);  // ... and sets the round up (hiding the game-over panel) in it

    if (LevelData* data = LevelData::instance.get();
        data && desc.level < static_cast<int>(data->LevelList.size())) {
        const Level& entry = data->LevelList[static_cast<size_t>(desc.level)];
        result.levelType = entry.levelType;
        result.starScores[0] = entry.oneStarScore;
        result.starScores[1] = entry.twoStarScore;
        result.starScores[2] = entry.threeStarScore;
    }

    // Pilot and game get the same seed, so the run's seed fixes the player's errors as well as the
    // game's own options.
    BotPilot pilot(desc.skill, desc.seed);
    BotTally tally;
    double paused = 0, sinceWin = 0;
    for (;;) {
        const BotView view = BotView::Capture(engine);
        if (!view.inRound) break;
        // The checks run from here in order of precedence: leaving the round, a final score, no
        // paddles left, then the time limits. A break that sets no outcome leaves the result's
        // default one.
        if (view.tallied) {
            result.outcome = BotOutcome::Won;
            break;
        }
        // A game-over view with paddles still left does not end the run; the loop goes on and the
        // pilot may act on it.
        if (view.gameOver && view.paddlesLeft < 1) {
            result.outcome = BotOutcome::Lost;
            break;
        }
        // Time adds up only while no bricks are left, and it gives the game up to 10 s, about 600
        // frames, to finish its tally. Without the limit, a tally that never came would keep the
        // loop going.
        if (view.bricksLeft < 1 && (sinceWin += kFrame) > kTallySeconds) break;
        // The brick test keeps a run that clears the level right at the limit from being called a
        // timeout while its score is still being tallied.
        if (tally.playSeconds() >= desc.maxSeconds && view.bricksLeft >= 1) {
            result.outcome = BotOutcome::TimedOut;
            break;
        }
        // Any frame that is not paused sets this back to 0, so only one unbroken pause of more
        // than 30 s ends the run, not several short ones added up.
        paused = view.paused ? paused + kFrame : 0;
        if (paused > kStuckSeconds) break;
        // The pilot decides from the view taken before the frame, and the tally observes a new one
        // taken after it, so the tally includes the effect of these actions.
        for (const BotAction& a : pilot.Act(view, kFrame)) Apply(game, a);
        game.Frame(kFrame);
        ++result.frames;
        tally.Observe(BotView::Capture(engine), kFrame);
    }
    if (GM* gm = GM::instance.get()) result.score = gm->score;
    // Each threshold reached overwrites the count, so the last one met decides. This relies on the
    // star scores rising: with 1000, 2000 and 3000, a score of 2500 sets 1, then 2, and stays at
    // 2. A run that was not won gets none.
    for (int i = 0; i < 3; ++i)
        if (result.outcome == BotOutcome::Won &&
            result.score >= static_cast<float>(result.starScores[static_cast<size_t>(i)]))
            result.stars = i + 1;
    result.winSeconds = tally.winSeconds();
    result.playSeconds = tally.playSeconds();
    result.longestUntouched = tally.longestUntouched();
    result.longestWithoutRing = tally.longestWithoutRing();
    result.paddlesLost = tally.paddlesLost();
    return result;
}

namespace {

// Finds the game's data and loads every planned level's file before any is played: a level
// that cannot be played is an error, found at once rather than after minutes of play.
bool CheckLevels(const Options& o, std::vector<BotRunSpec>* plan, std::string* error) {
    const std::string dir = AssetFolder::Find(AssetFolder::ThisProcess(o.assets), error);
    if (dir.empty()) return false;
    const std::vector<Level> catalogue = LevelCatalogue();
    std::set<int> checked;
    for (BotRunSpec& desc : *plan) {
        // Set before the duplicate check below, because every run needs the folder even when its
        // level's file was already loaded for an earlier one.
        desc.assets = dir;
        if (!checked.insert(desc.level).second) continue;
        LevelFile file;
        // The level number indexes the catalogue directly, so it must be from 0 to one less than
        // the catalogue's size.
        if (!LevelLoader::Load(dir + "/levels", catalogue[static_cast<size_t>(desc.level)], &file,
                               error))
            return false;
    }
    return true;
}

// An empty level list means every level of every area. The two skill tests each exclude one
// choice, so any choice other than Strong or Ordinary plays both. Seeds count up from the given
// one: 2 levels, 2 skills and 3 seeds from 10 give 12 runs on seeds 10, 11 and 12.
std::vector<BotRunSpec> Plan(const Options& o) {
    std::vector<int> levels = o.botLevels;
    if (levels.empty())
        for (int i = 0; i < BotLevelList::kAreas * BotLevelList::kLevelsPerArea; ++i)
            levels.push_back(i);
    std::vector<BotSkill> skills;
    if (o.botSkill != BotSkillChoice::Ordinary) skills.push_back(BotSkill::Strong());
    if (o.botSkill != BotSkillChoice::Strong) skills.push_back(BotSkill::Ordinary());
    std::vector<BotRunSpec> plan;
    for (int level : levels)
        for (const BotSkill& s : skills)
            for (int k = 0; k < o.botSeeds; ++k) {
                BotRunSpec desc;
                desc.level = level;
                desc.seed = o.seed + static_cast<uint64_t>(k);
                desc.skill = s;
                desc.maxSeconds = o.botMaxSeconds;
                desc.screenWidth = o.screenWidth;
                desc.screenHeight = o.screenHeight;
                plan.push_back(desc);
            }
    return plan;
}

/// Runs every `jobs`-th run of the plan from `first` and writes one JSON line per result.
void Work(const std::vector<BotRunSpec>& plan, size_t first, size_t jobs, int fd) {
    // Runs are dealt out in turn: with 3 jobs, worker 1 takes runs 1, 4, 7 and so on. Neighbouring
    // runs, often of the same level, are thus spread over the workers.
    for (size_t i = first; i < plan.size(); i += jobs) {
        // dump() without an indent escapes line breaks inside strings, so each result is exactly
        // one line and the parent can split at line breaks.
        const std::string line = nlohmann::json(BotRunner::PlayLevel(plan[i])).dump() + "\n";
        size_t done = 0;
        // write may take only part of the line, so the loop continues from what was accepted. On
        // an error the worker stops early, and the parent notices because results are missing.
        while (done < line.size()) {
            const ssize_t n = write(fd, line.data() + done, line.size() - done);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }
}

/// Runs the plan in `jobs` worker processes; each run is independent, so the split does not
/// change any result.
bool RunParallel(const std::vector<BotRunSpec>& plan, int jobs,
                 std::vector<BotLevelResult>* results) {
    std::vector<std::pair<pid_t, int>> workers;
    for (int k = 0; k < jobs; ++k) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        // The child inherits a copy of unwritten stdio buffers. Flushing first keeps that text
        // from coming out twice.
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            close(fds[0]);
            Work(plan, static_cast<size_t>(k), static_cast<size_t>(jobs), fds[1]);
            close(fds[1]);
            // _exit skips the parent's exit handlers and the destructors of objects copied by the
            // fork.
            _exit(0);
        }
        // The parent must give up its write end, or read would never report the end of the data.
        // Doing it before the next fork also keeps later workers from inheriting it and holding
        // the pipe open.
        close(fds[1]);
        workers.push_back({pid, fds[0]});
    }
    bool ok = true;
    // Each pipe is read to its end before its worker is waited for. Waiting first could hang, with
    // the worker blocked on a full pipe that nobody empties. Workers later in the list may block
    // until their turn, but none depends on another.
    for (auto [pid, fd] : workers) {
        std::string text;
        char buf[4096];
        for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
            text.append(buf, static_cast<size_t>(n));
        close(fd);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
        size_t start = 0;
        // Only text closed by a line break is parsed, so a line cut off midway is ignored here and
        // shows up in the count below.
        for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
            auto j = nlohmann::json::parse(text.substr(start, nl - start), nullptr, false);
            if (j.is_discarded()) {
                ok = false;
                continue;
            }
            results->push_back(j.get<BotLevelResult>());
        }
    }
    // The count catches a worker that stopped early yet exited with 0. Results arrive grouped by
    // worker, not in plan order, so Run sorts them.
    return ok && results->size() == plan.size();
}

/// The game's own messages (one said on every run would repeat hundreds of times) go to a file
/// while the bot plays, and are summarised once at the end.
class GameMessages {
public:
    // The swap is made on the file descriptor, so workers forked later inherit it and their
    // messages land in the same file. If the file or the duplicate could not be made, stderr stays
    // as it was.
    GameMessages() {
        file_ = std::tmpfile();
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        if (file_ && saved_ >= 0) dup2(fileno(file_), STDERR_FILENO);
    }
    ~GameMessages() { Restore(); }
    /// Puts stderr back and prints each distinct message once, with its count.
    void Summarise() {
        // Comes first so that the summary itself reaches the real stderr and not the file being
        // read.
        Restore();
        if (!file_) return;
        std::rewind(file_);
        std::map<std::string, int> counts;
        char line[1024];
        while (std::fgets(line, sizeof line, file_)) counts[line]++;
        std::fclose(file_);
        file_ = nullptr;
        int shown = 0;
        for (const auto& [text, n] : counts) {
            // At most 8 messages are printed, in the map's alphabetical order; with 11 kinds the
            // last line says 3 more. The texts keep the line break fgets read, so the format below
            // adds none.
            if (++shown > 8) {
                std::fprintf(stderr, "gyrebound bot: ... and %zu more kinds of game message\n",
                             counts.size() - 8);
                break;
            }
            std::fprintf(stderr, "gyrebound bot: game said %d x: %s", n, text.c_str());
        }
    }

private:
    // Setting saved_ to -1 makes a second call do nothing, so the destructor can follow Summarise,
    // and an early exit without Summarise still gets stderr back.
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

}  // namespace

// Returns 0 on success, 1 when the levels, a worker or the report fail or when unwon levels are to
// count as failure, and 2 when the baseline cannot be read.
int BotRunner::Run(const Options& o) {
    std::vector<BotRunSpec> plan = Plan(o);
    std::string error;
    // Done before GameMessages takes over stderr, so this error is shown directly.
    if (!CheckLevels(o, &plan, &error)) {
        std::fprintf(stderr, "gyrebound bot: %s\n", error.c_str());
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    std::vector<BotLevelResult> results;
    GameMessages messages;
    bool ok = true;
    if (o.botJobs > 1 && plan.size() > 1) {
        // Never more workers than runs: 8 jobs for 3 runs start 3.
        ok = RunParallel(plan, std::min<int>(o.botJobs, static_cast<int>(plan.size())), &results);
    } else {
        for (const BotRunSpec& desc : plan) results.push_back(PlayLevel(desc));
    }
    // Has to come before the failure message below, which would otherwise go into the file.
    messages.Summarise();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!ok) {
        std::fprintf(stderr, "gyrebound bot: a worker process failed\n");
        return 1;
    }
    std::sort(results.begin(), results.end(), [](const BotLevelResult& a, const BotLevelResult& b) {
        return std::tie(a.level, a.skill, a.seed) < std::tie(b.level, b.skill, b.seed);
    });

    BotReport report(results);
    std::fputs(report.ConsoleLines().c_str(), stdout);
    int64_t frames = 0;
    for (const BotLevelResult& r : results) frames += r.frames;
    // Counts only frames from the play loop, not those spent starting up and loading: 3600 frames
    // are 60 s.
    const double simulated = static_cast<double>(frames) * kFrame;
    std::printf("gyrebound bot: %zu runs, %.0f s of game in %.1f s (%.0fx real time, %d job%s)\n",
                results.size(), simulated, wall, wall > 0 ? simulated / wall : 0.0, o.botJobs,
                o.botJobs == 1 ? "" : "s");

    int code = 0;
    if (!o.botReport.empty()) {
        if (!WriteAtomically(o.botReport, report.Markdown(), &error)) {
            std::fprintf(stderr, "gyrebound bot: report: %s\n", error.c_str());
            // A report that cannot be written does not stop the run here; the baseline comparison
            // still follows and the code is returned at the end.
            code = 1;
        }
    }
    std::vector<int> unwon = report.LevelsNeverWon("strong");
    if (!o.botBaseline.empty()) {
        std::ifstream in(o.botBaseline, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "gyrebound bot: cannot read baseline %s\n", o.botBaseline.c_str());
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        // Only what the committed report shows won counts as a level that can no longer be won.
        const std::vector<int> won = BotReport::WonOnFirstSeed(text.str());
        // Drops levels the baseline does not show as won. With levels 4 and 9 unwon now and 4 and
        // 5 won in the baseline, only 4 remains.
        std::erase_if(unwon,
                      [&](int l) { return std::find(won.begin(), won.end(), l) == won.end(); });
    }
    if (!unwon.empty()) {
        std::string names;
        for (int l : unwon) names += (names.empty() ? "" : ", ") + BotLevelList::Name(l);
        std::printf("gyrebound bot: never won with the strong setting%s: %s\n",
                    o.botBaseline.empty() ? "" : " (won in the baseline)", names.c_str());
        // Without this option the unwon levels are only printed and the exit code stays as it was.
        if (o.botFailUnwinnable) code = 1;
    }
    return code;
}

}  // namespace gb
