/*
 * Turns the argument list into an Options value or an error message, never both. The first
 * argument picks the mode, and a single loop then reads the options, accepting some in every mode
 * and others only in theirs. Small parsers check each value's form and range before it is used,
 * and the first bad argument ends the parse with a message naming it. Nothing is printed or run
 * here; help and version are just flags for the caller.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "app/BotLevelList.h"
#include "platform/core/WallClock.h"

namespace gb {

namespace {

// Accepts a decimal number within lo..hi that fills the whole string. from_chars skips no spaces
// and takes no plus sign, so " 5" and "+5" fail; "12x" fails because end stops at the x, and an
// overflowing number fails through ec. On failure *out is left untouched, so a default in it
// survives.
bool ParseInt64(const std::string& s, int64_t lo, int64_t hi, int64_t* out) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    *out = v;
    return true;
}

// Splits at the first x: "540x960" gives 540 and 960. A second x, as in "540x960x2", stays in the
// right half and makes ParseInt64 refuse it. Both halves are parsed before either output is
// written.
bool ParseSize(const std::string& s, int* w, int* h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    int64_t a, b;
    if (!ParseInt64(s.substr(0, x), 16, 16384, &a) || !ParseInt64(s.substr(x + 1), 16, 16384, &b))
        return false;
    *w = static_cast<int>(a);
    *h = static_cast<int>(b);
    return true;
}

// Takes 0 to 604800 seconds, which is seven days.
bool ParseSeconds(const std::string& s, double* out) {
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // An empty string needs its own test: strtod would return 0 with end on the terminator, which
    // looks like a full match. The isfinite test is there because strtod also reads "inf" and
    // "nan".
    if (s.empty() || *end != '\0' || !std::isfinite(v) || v < 0 || v > 86400 * 7) return false;
    *out = v;
    return true;
}

// Checks the form alone, not whether such a language exists.
bool ValidLangCode(const std::string& s) {
    if (s.empty() || s.size() > 16) return false;
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

}  // namespace

// Written by hand, apart from the parser: a new option or a changed choice must be entered both
// here and in ParseCommandLine.
const char* UsageText() {
    return "usage:\n"
           "  gyrebound [--data-dir DIR] [--window WxH] [--fullscreen] [--lang CODE] [--seed N]\n"
           "            [--ads normal|offline|fail] [--assets DIR]\n"
           "  gyrebound sim [--data-dir DIR] [--scene N] [--seed N] [--frames N | --seconds S]\n"
           "            [--screen WxH] [--clock ISO] [--input FILE] [--state-out FILE]\n"
           "            [--screenshot FILE] [--lang CODE] [--ads normal|offline|fail]\n"
           "            [--assets DIR]\n"
           "  gyrebound bot [--levels A-L[,A-L..A-L...]|all] [--seeds N] [--seed FIRST]\n"
           "            [--skill strong|ordinary|both] [--max-seconds S] [--report FILE]\n"
           "            [--fail-unwinnable [--baseline REPORT]] [--jobs N] [--screen WxH]\n"
           "            [--assets DIR]\n"
           "  gyrebound --version | --help\n";
}

std::string VersionText() {
    return std::string("gyrebound ") + GB_VERSION + "\n";
}

// The mode word counts only as the first argument; a later "sim" is reported as an unknown option.
// With no arguments at all the result is Play mode with the defaults.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    size_t i = 0;
    if (!args.empty() && args[0] == "sim") {
        o.mode = RunMode::Sim;
        i = 1;
    } else if (!args.empty() && args[0] == "bot") {
        o.mode = RunMode::Bot;
        i = 1;
    } else if (!args.empty() && !args[0].empty() && args[0][0] != '-') {
        return {std::nullopt, "unknown command '" + args[0] + "'"};
    }
    const bool sim = o.mode == RunMode::Sim;
    const bool bot = o.mode == RunMode::Bot;
    const bool play = o.mode == RunMode::Play;
    for (; i < args.size(); ++i) {
        // Bound before value() moves i on, so the messages below still name the option and not its
        // value.
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, even one starting with a dash, and
        // advances i so that the loop doesn't read it as an option.
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size()) return false;
            *out = args[++i];
            return true;
        };
        std::string v;
        // Captures v by reference, so the message quotes whatever value() last stored there.
        auto bad = [&](const std::string& what) {
            return ParseResult{std::nullopt, "bad value '" + v + "' for " + a + ": " + what};
        };
        auto missing = [&] { return ParseResult{std::nullopt, "option " + a + " needs a value"}; };
        // Parsing goes on after this, so a bad argument later in the list still yields an error
        // instead of the help flag.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--assets") {
            if (!value(&v)) return missing();
            if (v.empty()) return bad("expected a folder");
            o.assets = v;
        } else if (a == "--data-dir") {
            if (!value(&v)) return missing();
            if (v.empty()) return bad("expected a folder");
            o.dataDir = v;
        } else if (a == "--lang") {
            if (!value(&v)) return missing();
            if (!ValidLangCode(v)) return bad("expected a language code such as de or pt-BR");
            o.lang = v;
        } else if (a == "--seed") {
            if (!value(&v)) return missing();
            int64_t n;
            // The seed is read as a signed number, so its upper limit is INT64_MAX although the
            // field is unsigned.
            if (!ParseInt64(v, 0, INT64_MAX, &n)) return bad("expected a whole number >= 0");
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--ads") {
            if (!value(&v)) return missing();
            if (v == "normal")
                o.ads = AdsMode::Normal;
            else if (v == "offline")
                o.ads = AdsMode::Offline;
            else if (v == "fail")
                o.ads = AdsMode::Fail;
            else
                return bad("expected normal, offline or fail");
        } else if (play && a == "--window") {
            if (!value(&v)) return missing();
            if (!ParseSize(v, &o.windowWidth, &o.windowHeight))
                return bad("expected WxH, e.g. 540x960");
        } else if (play && a == "--fullscreen") {
            o.fullscreen = true;
        } else if (sim && a == "--scene") {
            if (!value(&v)) return missing();
            int64_t n;
            if (!ParseInt64(v, 0, 206, &n)) return bad("expected a scene index 0..206");
            o.scene = static_cast<int>(n);
        } else if (sim && a == "--frames") {
            if (!value(&v)) return missing();
            // The limit is seven days at 60 frames a second, 36,288,000 frames, matching the cap
            // in ParseSeconds.
            if (!ParseInt64(v, 0, 60LL * 86400 * 7, &o.frames))
                return bad("expected a frame count");
        } else if (sim && a == "--seconds") {
            if (!value(&v)) return missing();
            if (!ParseSeconds(v, &o.seconds)) return bad("expected seconds, e.g. 2 or 0.5");
        } else if (bot && a == "--levels") {
            if (!value(&v)) return missing();
            std::string why;
            // The list parser supplies the reason itself, which ends up after the colon in the
            // message.
            if (!BotLevelList::Parse(v, &o.botLevels, &why)) return bad(why);
        } else if (bot && a == "--seeds") {
            if (!value(&v)) return missing();
            int64_t n;
            if (!ParseInt64(v, 1, 1000, &n)) return bad("expected a seed count 1..1000");
            o.botSeeds = static_cast<int>(n);
        } else if (bot && a == "--skill") {
            if (!value(&v)) return missing();
            if (v == "strong")
                o.botSkill = BotSkillChoice::Strong;
            else if (v == "ordinary")
                o.botSkill = BotSkillChoice::Ordinary;
            else if (v == "both")
                o.botSkill = BotSkillChoice::Both;
            else
                return bad("expected strong, ordinary or both");
        } else if (bot && a == "--max-seconds") {
            if (!value(&v)) return missing();
            // ParseSeconds alone would let through 0 or a whole week, so the narrower range is
            // tested here. A value such as 0.5 has by then been written to o, but the error return
            // discards o.
            if (!ParseSeconds(v, &o.botMaxSeconds) || o.botMaxSeconds < 1 || o.botMaxSeconds > 3600)
                return bad("expected game seconds per level, 1..3600");
        } else if (bot && a == "--report") {
            if (!value(&v)) return missing();
            if (v.empty()) return bad("expected a file name");
            o.botReport = v;
        } else if (bot && a == "--baseline") {
            if (!value(&v)) return missing();
            if (v.empty()) return bad("expected a report file");
            o.botBaseline = v;
        } else if (bot && a == "--fail-unwinnable") {
            o.botFailUnwinnable = true;
        } else if (bot && a == "--jobs") {
            if (!value(&v)) return missing();
            int64_t n;
            if (!ParseInt64(v, 1, 64, &n)) return bad("expected a worker count 1..64");
            o.botJobs = static_cast<int>(n);
        } else if ((sim || bot) && a == "--screen") {
            if (!value(&v)) return missing();
            if (!ParseSize(v, &o.screenWidth, &o.screenHeight))
                return bad("expected WxH, e.g. 1080x1920");
        } else if (sim && a == "--clock") {
            if (!value(&v)) return missing();
            int64_t utc, off;
            // The two numbers serve just to check the text; the string itself is stored.
            if (!ParseIsoTime(v.c_str(), &utc, &off))
                return bad("expected an ISO time such as 2026-01-01T12:00:00Z");
            o.clock = v;
        } else if (sim && (a == "--input" || a == "--state-out" || a == "--screenshot")) {
            if (!value(&v)) return missing();
            if (v.empty()) return bad("expected a file name");
            (a == "--input" ? o.inputFile : a == "--state-out" ? o.stateOut : o.screenshot) = v;
        } else {
            // Options of another mode end here too, since the branches test the mode first: "sim
            // --window 540x960" is an unknown option.
            return {std::nullopt, "unknown option '" + a + "'"};
        }
    }
    // Both start at -1, meaning not given, so an explicit 0 counts as given. The test waits until
    // the loop is done because the two may come in either order.
    if (o.frames >= 0 && o.seconds >= 0)
        return {std::nullopt, "give --frames or --seconds, not both"};
    return {o, ""};
}

}  // namespace gb
