#pragma once
// The simulator's input file: a JSON array of timed events.
//   {"at": 1.5, "down": [x, y]}  "move"  "up"   pointer in window pixels (optional "id")
//   {"at": 2, "key": "Escape"}   {"at": 3, "tap": "UIManager.SwitchPaused()"}
//   {"at": 4, "focus": false}    {"at": 5, "quit": true}
//   {"at": 6, "clock": "+3600"}  {"at": 7, "ad": "ready" | "finished" | "skipped" | "failed"}
//   {"at": 8, "screen": [1920, 1080]}   the screen changes size (a turned phone, a resized window)

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace gb {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Key, Tap, Focus, Quit, Clock, Ad, Screen };
    double at = 0;  // seconds of simulated real time since the start
    Kind kind = Kind::Down;
    Vec2 pixel;
    int64_t pointerId = 0;
    std::string text;   // key name, tap call, ad outcome
    bool flag = false;  // focus
    double clockSeconds = 0;
    bool clockRelative = true;
    int64_t clockUtcTicks = 0;
    int width = 0, height = 0;  // screen
};

struct InputScript {
    std::vector<ScriptEvent> events;  // sorted by time, stable
    /// Parses the file's text; on failure returns nullopt and sets `error` (with the event index).
    static std::optional<InputScript> Parse(const std::string& json, std::string* error);
};

}  // namespace gb
