/*
 * Runs the whole game without a window, in steps of one sixtieth of a second, and gathers its
 * final state. Simulate sets a manual clock, parses and checks the script before any game exists,
 * boots the game, then applies the events due before each frame. RunSim wraps it for the command
 * line: it writes the state file and prints the error. The clock is shared by the whole process,
 * so two simulations cannot run at the same time.
 */
#include "app/SimRunner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/Game.h"
#include "app/InputScript.h"
#include "app/Screenshot.h"
#include "app/StateDump.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Services.h"
#include "platform/core/WallClock.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/Canvas.h"
#include "state/nrbf/DateTime.h"

namespace gb {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A fixed start time makes runs without a given clock repeatable.
constexpr const char* kDefaultClock = "2026-01-01T12:00:00Z";
// Two simulated seconds at 60 frames each, so a boot that never reaches its last scene cannot hang
// the run.
constexpr int kBootFrameLimit = 120;

/// A data folder made for this run when none is given, so runs never touch a player's files.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gyrebound-sim-XXXXXX").string();
        // mkdtemp replaces the X characters in place, hence the writable copy. On failure path_
        // stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        // With an error code, a folder that cannot be removed does not throw out of the
        // destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// An empty file is a success with empty text, because only a read error sets bad; the run then has
// no events.
bool ReadText(const std::string& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *out = s.str();
    return !in.bad();
}

/// The time of the first clock event that takes the local clock, starting at `localTicks`,
/// outside the times a save can hold (0001-01-01 to 9999-12-31).
std::optional<double> ClockLeavesRange(const InputScript& script, int64_t utcTicks,
                                       int64_t offsetTicks) {
    // Relative steps add up: "+3600" and then "-7200" leave local one hour before the start. An
    // absolute time replaces the sum, shifted by the start clock's offset.
    int64_t local = utcTicks + offsetTicks;
    for (const ScriptEvent& ev : script.events) {
        if (ev.kind != ScriptEvent::Kind::Clock) continue;
        // Steps are bounded by the parser, so neither line can overflow.
        local = ev.clockRelative ? local + SecondsToTicks(ev.clockSeconds)
                                 : ev.clockUtcTicks + offsetTicks;
        if (local < 0 || local > DateTime::kMaxTicks) return ev.at;
    }
    return std::nullopt;
}

// Carries script events out on the game. Pointer, key, focus and quit events are queued for the
// next frame, while clock, advert and screen events take effect at once. It only borrows the clock
// and the game.
class Simulation {
public:
    Simulation(ManualClock& clock, Game& game) : clock_(clock), game_(game) {}

    void Apply(const ScriptEvent& ev) {
        InputEvent in;
        in.pointerId = ev.pointerId;
        in.pixel = ev.pixel;
        switch (ev.kind) {
            case ScriptEvent::Kind::Down:
                in.type = InputEvent::Type::PointerDown;
                break;
            case ScriptEvent::Kind::Move:
                in.type = InputEvent::Type::PointerMove;
                break;
            case ScriptEvent::Kind::Up:
                in.type = InputEvent::Type::PointerUp;
                break;
            case ScriptEvent::Kind::Key:
                in.type = InputEvent::Type::KeyDown;
                // The parser accepts no other key, so the event's text is not looked at.
                in.key = Key::Escape;
                break;
            case ScriptEvent::Kind::Focus:
                in.type = InputEvent::Type::Focus;
                in.focused = ev.flag;
                break;
            case ScriptEvent::Kind::Quit:
                in.type = InputEvent::Type::Quit;
                break;
            case ScriptEvent::Kind::Tap:
                Tap(ev);
                return;
            case ScriptEvent::Kind::Clock:
                if (ev.clockRelative)
                    clock_.Advance(ev.clockSeconds);
                else
                    clock_.SetUtc(ev.clockUtcTicks);
                return;
            case ScriptEvent::Kind::Ad:
                game_.ScriptAdOutcome(ev.text);
                return;
            case ScriptEvent::Kind::Screen:
                game_.SetScreenSize(ev.width, ev.height);
                return;
        }
        game_.QueueInput(in);
    }

private:
    void Tap(const ScriptEvent& ev) {
        // The button is looked up when the tap is applied, so it has to be on screen after the
        // previous frame. A tap that finds none is reported and skipped, and the run goes on.
        auto centre = FindButtonCentre(game_.engine(), ev.text);
        if (!centre) {
            std::fprintf(stderr, "gyrebound sim: at %.3f s no shown button calls %s\n", ev.at,
                         ev.text.c_str());
            return;
        }
        // A finger id of its own, so a tap never lifts a finger the script holds down.
        InputEvent down{InputEvent::Type::PointerDown, kTapPointer, *centre};
        InputEvent up{InputEvent::Type::PointerUp, kTapPointer, *centre};
        // Both events are queued before the next frame runs, so the whole tap falls into one
        // frame.
        game_.QueueInput(down);
        game_.QueueInput(up);
    }

    static constexpr int64_t kTapPointer = 1'000'000;
    ManualClock& clock_;
    Game& game_;
};

}  // namespace

// Bad input ends with code 2 before the game is built; a failed start or a game fault ends with 1.
// In these cases state stays null, which tells RunSim there is nothing to write.
SimOutcome Simulate(const Options& o, const std::string* inputJson) {
    SimOutcome out;
    auto fail = [&](int code, std::string message) {
        out.exitCode = code;
        out.error = std::move(message);
        return out;
    };
    int64_t utc = 0, offset = 0;
    ParseIsoTime(o.clock.empty() ? kDefaultClock : o.clock.c_str(), &utc, &offset);
    ManualClock clock(utc, offset);
    SetClock(&clock);
    // Declared after the clock and before the game, so on every return the game is destroyed
    // first, then the global pointer is cleared, then the clock goes.
    struct ClockReset {
        ~ClockReset() { SetClock(nullptr); }
    } clockReset;

    InputScript script;
    std::string text, error;
    if (inputJson) {
        text = *inputJson;
    } else if (!o.inputFile.empty()) {
        // A folder opens as a stream that reads nothing: it would run as an empty script.
        std::error_code ec;
        if (std::filesystem::is_directory(o.inputFile, ec))
            return fail(2, "input file " + o.inputFile + " is a folder, not a file");
        if (!ReadText(o.inputFile, &text)) return fail(2, "cannot read input file " + o.inputFile);
    }
    // Empty text is not parsed, as it would be refused as invalid JSON; it means a script without
    // events.
    if (!text.empty()) {
        auto parsed = InputScript::Parse(text, &error);
        if (!parsed) return fail(2, "input file " + o.inputFile + ": " + error);
        script = std::move(*parsed);
    }
    if (auto at = ClockLeavesRange(script, utc, offset)) {
        char when[32];
        std::snprintf(when, sizeof when, "%.3f", *at);
        return fail(2, "input file " + o.inputFile + ": the clock event at " + when +
                           " s moves the clock outside 0001-01-01..9999-12-31");
    }

    // Declared before the game, so the folder is removed only after the game has been destroyed.
    TempFolder temp;
    std::string dataDir = o.dataDir.empty() ? temp.path() : o.dataDir;
    // Sounds are timed by the game's own time, not by the time the run really takes.
    auto audio = std::make_unique<NullAudio>([] { return Time::time; });
    Game game(o, std::move(audio), /*headless=*/true);
    // The size is set before Start, so the first scene already loads at the asked-for size.
    game.SetScreenSize(o.screenWidth, o.screenHeight);
    if (!game.Start(dataDir, &error)) return fail(1, error);
    Engine& engine = game.engine();

    if (o.scene >= 0) {
        // Start as the game does, then go to the asked-for scene; time counts from there.
        for (int i = 0; i < kBootFrameLimit && engine.activeScene() != 2; ++i)
            game.Frame(kFrameSeconds);
        if (o.scene != engine.activeScene()) {
            engine.LoadScene(o.scene);
            // One frame lets the requested load take effect before the script starts.
            game.Frame(kFrameSeconds);
        }
    }

    // A frame count wins over seconds, and with neither the run lasts 60 frames. Seconds are
    // rounded to whole frames: 1.5 gives 90.
    int64_t frames = o.frames >= 0 ? o.frames : o.seconds >= 0 ? std::llround(o.seconds * 60) : 60;
    Simulation sim(clock, game);
    size_t next = 0;
    for (int64_t f = 0; f < frames && !engine.quitRequested(); ++f) {
        double now = static_cast<double>(f) * kFrameSeconds;
        // The small slack absorbs rounding: an event at 0.1 belongs to frame 6 even if 6/60 comes
        // out a hair less. One at 0.11 waits for frame 7. Events due after the last frame are not
        // applied.
        while (next < script.events.size() && script.events[next].at <= now + 1e-9)
            sim.Apply(script.events[next++]);
        game.Frame(static_cast<float>(kFrameSeconds));
    }
    if (!Platform().fault.empty()) return fail(1, Platform().fault);

    // The screen as it is at the end: a script may have turned it.
    if (!o.screenshot.empty() && !SaveScreenshot(game, o.screenshot, engine.input().screenWidth,
                                                 engine.input().screenHeight, &error)) {
        // Unlike fail, this carries on, so the state is still returned when only the screenshot
        // went wrong.
        out.exitCode = 1;
        out.error = "screenshot: " + error;
    }
    out.state = BuildStateDump(game);
    return out;
}

int RunSim(const Options& o) {
    SimOutcome outcome = Simulate(o);
    // The state is written even when the exit code is already 1 for a failed screenshot. If
    // writing fails too, its message replaces the earlier one.
    if (!outcome.state.is_null() && !o.stateOut.empty()) {
        std::string text = outcome.state.dump(2) + "\n", error;
        if (!WriteAtomically(o.stateOut, text, &error)) {
            outcome.exitCode = 1;
            outcome.error = "state file: " + error;
        }
    }
    if (outcome.exitCode != 0) std::fprintf(stderr, "gyrebound sim: %s\n", outcome.error.c_str());
    return outcome.exitCode;
}

}  // namespace gb
