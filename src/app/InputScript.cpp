/*
 * Turns the text of an input script into a list of events sorted by time. Parse checks the events
 * one by one and stops at the first bad one, so a caller gets either a whole script or none. Each
 * event needs a time and one known key, which decides its kind and which fields of ScriptEvent are
 * filled; the others keep their defaults. Clock steps and screen sizes are bounded here so that
 * the runner can use them without range checks of its own on single values.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/WallClock.h"
#include "state/nrbf/DateTime.h"

namespace gb {

namespace {

// No move of the clock can be longer than the whole range of times a save can hold.
constexpr double kMaxClockStep = static_cast<double>(DateTime::kMaxTicks / kTicksPerSecond);

// Finiteness is tested after narrowing to float: 1e39 is a finite double but becomes infinite as a
// float, so it is refused.
bool ReadPoint(const nlohmann::json& v, Vec2* out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out->x = v[0].get<float>();
    out->y = v[1].get<float>();
    return std::isfinite(out->x) && std::isfinite(out->y);
}

// Whole pixels in the range --screen takes.
bool ReadScreen(const nlohmann::json& v, int* w, int* h) {
    auto side = [](const nlohmann::json& n, int* out) {
        if (!n.is_number_integer()) return false;
        const int64_t x = n.get<int64_t>();
        // The range is tested on 64 bits, before the cast: 4294968296 cut down to 32 bits would
        // pass as 1000.
        if (x < 16 || x > 16384) return false;
        *out = static_cast<int>(x);
        return true;
    };
    return v.is_array() && v.size() == 2 && side(v[0], w) && side(v[1], h);
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string* error) {
    // The false argument turns exceptions off; bad text then gives a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        *error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_array()) {
        *error = "expected a JSON array of events";
        return std::nullopt;
    }
    InputScript script;
    for (size_t i = 0; i < doc.size(); ++i) {
        const auto& e = doc[i];
        // The index is the event's place in the file, counted from 0, since sorting happens only
        // after all events are read.
        auto fail = [&](const std::string& why) {
            *error = "event " + std::to_string(i) + ": " + why;
            return std::nullopt;
        };
        if (!e.is_object()) return fail("expected an object");
        // contains has to come first: looking up a missing key in a const JSON object is undefined
        // behaviour. The same holds for the tests below.
        if (!e.contains("at") || !e["at"].is_number() || e["at"].get<double>() < 0 ||
            !std::isfinite(e["at"].get<double>()))
            return fail("needs \"at\": seconds >= 0");
        ScriptEvent ev;
        ev.at = e["at"].get<double>();
        if (e.contains("id")) {
            if (!e["id"].is_number_integer()) return fail("\"id\" must be an integer");
            ev.pointerId = e["id"].get<int64_t>();
        }
        // The keys are tried in a fixed order and the first match wins, so an event with both
        // "down" and "tap" is a pointer press and its "tap" is not read.
        if (e.contains("down") || e.contains("move") || e.contains("up")) {
            const char* key = e.contains("down") ? "down" : e.contains("move") ? "move" : "up";
            ev.kind = e.contains("down")   ? ScriptEvent::Kind::Down
                      : e.contains("move") ? ScriptEvent::Kind::Move
                                           : ScriptEvent::Kind::Up;
            if (!ReadPoint(e[key], &ev.pixel))
                return fail(std::string("\"") + key + "\" needs [x, y]");
        } else if (e.contains("key")) {
            ev.kind = ScriptEvent::Kind::Key;
            if (!e["key"].is_string() || (e["key"] != "Escape" && e["key"] != "Back"))
                return fail("\"key\" must be \"Escape\" (or \"Back\")");
            // Both names end as "Escape", so nothing later has to tell them apart.
            ev.text = "Escape";
        } else if (e.contains("tap")) {
            ev.kind = ScriptEvent::Kind::Tap;
            if (!e["tap"].is_string()) return fail("\"tap\" must name a button's call");
            ev.text = e["tap"].get<std::string>();
        } else if (e.contains("focus")) {
            ev.kind = ScriptEvent::Kind::Focus;
            if (!e["focus"].is_boolean()) return fail("\"focus\" must be true or false");
            ev.flag = e["focus"].get<bool>();
        } else if (e.contains("quit")) {
            ev.kind = ScriptEvent::Kind::Quit;
        } else if (e.contains("clock")) {
            ev.kind = ScriptEvent::Kind::Clock;
            // A plain number is a relative step, as is a string with a sign; clockRelative is true
            // by default and only an ISO time clears it.
            if (e["clock"].is_number()) {
                ev.clockSeconds = e["clock"].get<double>();
            } else if (e["clock"].is_string()) {
                std::string c = e["clock"].get<std::string>();
                int64_t offset;
                if (!c.empty() && (c[0] == '+' || c[0] == '-')) {
                    char* end = nullptr;
                    ev.clockSeconds = std::strtod(c.c_str(), &end);
                    // The end test refuses trailing text such as "+10x", and also a lone "+",
                    // where strtod reads nothing and leaves end at the start. The finite test
                    // refuses "+inf".
                    if (*end != '\0' || !std::isfinite(ev.clockSeconds))
                        return fail("\"clock\" must be \"+seconds\" or an ISO time");
                } else if (ParseIsoTime(c.c_str(), &ev.clockUtcTicks, &offset)) {
                    ev.clockRelative = false;
                } else {
                    return fail("\"clock\" must be \"+seconds\" or an ISO time");
                }
            } else {
                return fail("\"clock\" must be \"+seconds\" or an ISO time");
            }
            // This bound keeps the later conversion from seconds to ticks within 64 bits. Written
            // as a negated <=, it would refuse NaN as well.
            if (ev.clockRelative && !(std::abs(ev.clockSeconds) <= kMaxClockStep))
                return fail("\"clock\" moves the clock by more than the years 0001..9999 span");
        } else if (e.contains("screen")) {
            ev.kind = ScriptEvent::Kind::Screen;
            if (!ReadScreen(e["screen"], &ev.width, &ev.height))
                return fail("\"screen\" needs [width, height], whole pixels 16..16384");
        } else if (e.contains("ad")) {
            ev.kind = ScriptEvent::Kind::Ad;
            static const char* kOutcomes[] = {"ready", "finished", "skipped", "failed"};
            // Outcomes must match exactly, including case.
            if (!e["ad"].is_string() || std::none_of(std::begin(kOutcomes), std::end(kOutcomes),
                                                     [&](const char* o) { return e["ad"] == o; }))
                return fail("\"ad\" must be ready, finished, skipped or failed");
            ev.text = e["ad"].get<std::string>();
        } else {
            return fail(
                "unknown event (expected down, move, up, key, tap, focus, quit, clock, ad or "
                "screen)");
        }
        script.events.push_back(std::move(ev));
    }
    // The runner walks the events with one index and so needs them in time order. Stability keeps
    // file order at equal times: a "down" and an "up" both at 1.0 stay a press followed by a lift.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
    return script;
}

}  // namespace gb
