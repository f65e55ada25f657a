/*
 * Loads one arcade level's layout from JSON and refuses it unless it agrees with the catalogue.
 * Load runs the stages in order: LoadTuning reads the shared ball values, Parse reads the level
 * file on top of them, and Check compares the result with the Level entry. The parsing helpers
 * share a Reader, which keeps the first fault for the error text. Each stage that fills an output
 * works on a local copy and hands it over at the end, so a failed load leaves the caller's object
 * as it was.
 */
#include "arcade/LevelLoader.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/Services.h"
#include "platform/storage/AtomicFile.h"

namespace gb {

namespace {

using nlohmann::json;

// Collects the first fault met while reading one file.
struct Reader {
    std::string name;
    std::string fault;

    // Returns false so that a check can fail and report in one return statement. A later call does
    // not replace the first text, which stays the reported cause.
    bool Fail(const std::string& what) {
        if (fault.empty()) fault = what;
        return false;
    }
    bool Number(const json& obj, const char* key, float* out, const std::string& where) {
        auto it = obj.find(key);
        // An absent key is no fault: *out keeps what it held. This is how the struct defaults and
        // the shared tuning survive in files that do not mention them.
        if (it == obj.end()) return true;
        if (!it->is_number()) return Fail(where + std::string(key) + " must be a number");
        const double v = it->get<double>();
        if (!std::isfinite(v)) return Fail(where + std::string(key) + " must be finite");
        *out = static_cast<float>(v);
        return true;
    }
    bool Int(const json& obj, const char* key, int* out, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        // The test is on how the number is written: 5 passes, but 5.0 is held as a floating-point
        // value and is refused.
        if (!it->is_number_integer()) return Fail(where + std::string(key) + " must be an integer");
        *out = it->get<int>();
        return true;
    }
    bool Bool(const json& obj, const char* key, bool* out, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_boolean()) return Fail(where + std::string(key) + " must be true or false");
        *out = it->get<bool>();
        return true;
    }
    bool Point(const json& obj, Vec2* out, const std::string& where) {
        // Each coordinate may be left out on its own and then keeps its earlier value.
        return Number(obj, "x", &out->x, where) && Number(obj, "y", &out->y, where);
    }
};

// Far above any layout or tuning file; a larger one is not ours.
constexpr size_t kMaxFileBytes = 16 << 20;

bool ReadText(const std::string& path, std::string* text) {
    // Any status but Ok counts as a failure, so callers give the same "cannot be read" for every
    // cause, size included.
    return ReadFile(path, text, kMaxFileBytes, nullptr) == ReadStatus::Ok;
}

// Overwrites just the fields that the object names, so *t must arrive holding the values to fall
// back on. A "ball" section with nothing but deathRange keeps the shared speeds.
bool ReadTuning(Reader& r, const json& obj, BallTuning* t, const std::string& where) {
    if (!obj.is_object()) return r.Fail(where + "must be an object");
    return r.Number(obj, "speedAdder", &t->speedAdder, where) &&
           r.Number(obj, "speedMultiplier", &t->speedMultiplier, where) &&
           r.Number(obj, "ChallengeModeSpeed", &t->ChallengeModeSpeed, where) &&
           r.Number(obj, "speedRateIncrease", &t->speedRateIncrease, where) &&
           r.Number(obj, "timeToSpeedUp", &t->timeToSpeedUp, where) &&
           r.Number(obj, "deathRange", &t->deathRange, where);
}

// Judges the merged values, so the fault may lie in a default, the shared file or the level's own
// section. The deathRange bound is strict: 232 fails, the default 250 passes.
bool CheckTuning(Reader& r, const BallTuning& t) {
    if (t.speedRateIncrease <= 0) return r.Fail("speedRateIncrease must be above 0");
    if (t.timeToSpeedUp < 0) return r.Fail("timeToSpeedUp must not be negative");
    if (t.deathRange <= LevelFile::kArenaRadius)
        return r.Fail("deathRange must lie beyond the paddles (above " +
                      std::to_string(static_cast<int>(LevelFile::kArenaRadius)) + ")");
    return true;
}

// Ring kinds by the names level files use; older names stay accepted.
bool KindByName(const std::string& name, RingKind* kind) {
    // RingKindName does not know this alias, so the loop below would not find it.
    if (name == "brick") {
        *kind = RingKind::Breakable;
        return true;
    }
    // A kind added to RingKind must be added here too, or level files that name it are refused as
    // unknown.
    for (RingKind k : {RingKind::Breakable, RingKind::Light, RingKind::Bad, RingKind::Switch,
                       RingKind::NoBreak, RingKind::PowerUp, RingKind::Treasure, RingKind::Item})
        if (name == RingKindName(k)) {
            *kind = k;
            return true;
        }
    return false;
}

// Appends to *out, which should therefore arrive empty. Whether the named groups exist is left to
// Parse, which holds the list of groups.
bool ReadNames(Reader& r, const json& obj, const char* key, std::vector<std::string>* out,
               const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_array()) return r.Fail(where + key + " must be a list of group names");
    for (const json& n : *it) {
        if (!n.is_string()) return r.Fail(where + key + " must be a list of group names");
        out->push_back(n.get<std::string>());
    }
    // Three names pass and a fourth fails. The message spells out the 3, so it has to change
    // together with kMaxSwitchSets.
    if (out->size() > RingSpec::kMaxSwitchSets)
        return r.Fail(where + key + " names more than 3 groups");
    return true;
}

bool AnyFlag(const RingSpec& ring) {
    for (bool on : ring.PU)
        if (on) return true;
    return false;
}

// The settings each kind needs to make sense.
bool CheckKind(Reader& r, const RingSpec& ring, const std::string& where) {
    switch (ring.kind) {
        case RingKind::PowerUp:
            if (ring.powerUpType < 2 || ring.powerUpType > 9)
                return r.Fail(where + "a power-up ring needs a powerUpType of 2..9");
            break;
        case RingKind::Item:
            if (ring.powerUpType < 1 || ring.powerUpType > 9)
                return r.Fail(where + "an item ring needs a powerUpType of 1..9");
            break;
        case RingKind::Switch:
            if (ring.onSets.empty() && ring.offSets.empty())
                return r.Fail(where + "a switch ring needs an \"on\" or \"off\" group");
            break;
        // The remaining kinds need no setting of their own, but still pass through the flag test
        // below.
        default:
            break;
    }
    // Stands after the switch because it concerns more than one kind: an item ring may carry type
    // 1, and so may a breakable one. A power-up ring with type 1 has already failed.
    if (ring.powerUpType == 1 && !AnyFlag(ring))
        return r.Fail(where + "powerUpType 1 needs at least one of PU2..PU9 set");
    return true;
}

// Expects *ring to hold its defaults. Types are checked first and ranges after, so the range tests
// see values that were either read or left at their default. A failure can leave *ring partly
// filled; Parse then gives up the whole file.
bool ReadRing(Reader& r, const json& obj, size_t index, RingSpec* ring) {
    const std::string where = "rings[" + std::to_string(index) + "]: ";
    if (!obj.is_object()) return r.Fail(where + "must be an object");
    auto kind = obj.find("kind");
    // The one field every ring must state; CheckKind adds the demands of particular kinds.
    if (kind == obj.end() || !kind->is_string()) return r.Fail(where + "kind must be a name");
    if (!KindByName(kind->get<std::string>(), &ring->kind))
        return r.Fail(where + "unknown ring kind \"" + kind->get<std::string>() + "\"");
    if (!r.Point(obj, &ring->position, where) || !r.Number(obj, "radius", &ring->radius, where) ||
        !r.Int(obj, "strength", &ring->strength, where) ||
        !r.Int(obj, "powerUpType", &ring->powerUpType, where) ||
        !r.Int(obj, "powerUpChance", &ring->powerUpChance, where) ||
        !r.Int(obj, "scoreUpChance", &ring->scoreUpChance, where) ||
        !r.Int(obj, "spawns", &ring->spawns, where) ||
        !r.Bool(obj, "startOn", &ring->startOn, where) ||
        !ReadNames(r, obj, "on", &ring->onSets, where) ||
        !ReadNames(r, obj, "off", &ring->offSets, where))
        return false;
    for (int k = 2; k <= 9; ++k) {
        const std::string key = "PU" + std::to_string(k);
        // PU2 goes to PU[0] and PU9 to PU[7], hence k - 2.
        if (!r.Bool(obj, key.c_str(), &ring->PU[k - 2], where)) return false;
    }
    if (auto g = obj.find("group"); g != obj.end()) {
        if (!g->is_string()) return r.Fail(where + "group must be a name");
        ring->group = g->get<std::string>();
    }
    // A ring that leaves out radius or strength has kept 20 and 1, so these two tests fail just on
    // written values.
    if (ring->radius <= 0) return r.Fail(where + "radius must be above 0");
    if (ring->strength < 1) return r.Fail(where + "strength must be 1 or more");
    if (ring->powerUpChance < 0 || ring->scoreUpChance < 0)
        return r.Fail(where + "drop chances must not be negative");
    return CheckKind(r, *ring, where);
}

bool ReadGroup(Reader& r, const json& obj, size_t index, int version, RingGroup* group) {
    const std::string where = "groups[" + std::to_string(index) + "]: ";
    if (!obj.is_object()) return r.Fail(where + "must be an object");
    auto name = obj.find("name");
    // Rings and switch sets refer to groups by name, and an empty RingSpec::group already means no
    // group, so a group without a name could not be addressed.
    if (name == obj.end() || !name->is_string() || name->get<std::string>().empty())
        return r.Fail(where + "name must be given");
    group->name = name->get<std::string>();
    if (!r.Point(obj, &group->position, where) || !r.Number(obj, "spin", &group->spin, where) ||
        !r.Number(obj, "twitch", &group->twitch, where))
        return false;
    if (group->twitch < 0) return r.Fail(where + "twitch must not be negative");
    if (version == 1 && group->twitch != 0) {
        // Version 1 swung `twitch` degrees over `period` seconds: its fastest turn becomes the
        // burst speed.
        float period = 2;
        if (!r.Number(obj, "period", &period, where)) return false;
        if (period <= 0) return r.Fail(where + "period must be above 0 for a twitching group");
        // A sine swing of A degrees with a period of T seconds is fastest at 2 * pi * A / T. A
        // twitch of 30 with the default period of 2 becomes about 94.2 degrees per second.
        group->twitch = 2 * kPi * group->twitch / period;
    }
    return true;
}

}  // namespace

std::string LevelLoader::Dir() {
    return Platform().assetsDir + "/levels";
}

std::string LevelLoader::PathFor(const std::string& dir, int area, int level) {
    char buf[64];
    // Area 3, level 7 gives "/area03/level07.json". Even the widest int values fit in the 64
    // bytes.
    std::snprintf(buf, sizeof buf, "/area%02d/level%02d.json", area, level);
    return dir + buf;
}

// On entry *out supplies the values for keys the file leaves out; it changes only on success.
// error may be null.
bool LevelLoader::LoadTuning(const std::string& path, BallTuning* out, std::string* error) {
    Reader r{path, {}};
    std::string text;
    if (!ReadText(path, &text)) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    // The false turns parse exceptions off: broken text comes back as a discarded value, which
    // must be tested before use.
    json doc = json::parse(text, nullptr, false);
    BallTuning t = *out;
    // From here each step runs only while ok holds, because a discarded document or one that is
    // not an object must not reach the lookups below.
    bool ok = !doc.is_discarded() || r.Fail("not valid JSON");
    if (ok && (!doc.is_object() || !doc.contains("version")))
        ok = r.Fail("needs a \"version\" field");
    // On a json that is not const, [] inserts a missing key; the contains test above rules that
    // out.
    if (ok && doc["version"] != LevelFile::kTuningVersion)
        ok = r.Fail("version " + doc["version"].dump() + " is not understood");
    ok = ok && ReadTuning(r, doc, &t, "") && CheckTuning(r, t);
    if (!ok) {
        if (error) *error = path + ": " + r.fault;
        return false;
    }
    *out = t;
    return true;
}

// Reads the version first because groups depend on it, and groups before rings because rings name
// them. tuning is the base for the level's own ball values, and name serves in error texts.
// Agreement with the catalogue is not tested here.
bool LevelLoader::Parse(const std::string& text, const std::string& name, const BallTuning& tuning,
                        LevelFile* out, std::string* error) {
    Reader r{name, {}};
    LevelFile f;
    f.ball = tuning;
    json doc = json::parse(text, nullptr, false);
    auto fail = [&](const std::string& fault) {
        // A fault kept by the Reader is the more exact one and wins; callers pass an empty text
        // when the Reader already holds the cause.
        if (error) *error = name + ": " + (r.fault.empty() ? fault : r.fault);
        return false;
    };
    if (doc.is_discarded()) return fail("not valid JSON");
    if (!doc.is_object()) return fail("must be a JSON object");
    if (!r.Int(doc, "version", &f.version, "")) return fail("");
    // Int accepts a missing key and leaves version at 0, so this line gives that case its own
    // message instead of "version 0 is not understood".
    if (!doc.contains("version")) return fail("needs a \"version\" field");
    if (f.version < 1 || f.version > LevelFile::kVersion)
        return fail("version " + std::to_string(f.version) +
                    " is not understood (this game reads 1 to " +
                    std::to_string(LevelFile::kVersion) + ")");
    // All three may be missing: area and level then stay 0 and levelType stays -1, which Check
    // takes as not stated.
    if (!r.Int(doc, "area", &f.area, "") || !r.Int(doc, "level", &f.level, "") ||
        !r.Int(doc, "levelType", &f.levelType, ""))
        return fail("");
    if (auto w = doc.find("why"); w != doc.end()) {
        if (!w->is_string()) return fail("why must be a sentence");
        f.why = w->get<std::string>();
    }
    if (auto b = doc.find("ball"); b != doc.end())
        if (!ReadTuning(r, *b, &f.ball, "ball: ")) return fail("");
    // Runs without a "ball" section too, since the tuning passed in has not been checked here.
    if (!CheckTuning(r, f.ball)) return fail("");

    // A missing key leaves *items null, which the loops below treat as an empty list. The pointers
    // lead into doc, so doc must stay alive and unchanged until the loops are done.
    auto list = [&](const char* key, const json** items) {
        auto it = doc.find(key);
        if (it == doc.end()) return true;
        if (!it->is_array()) return r.Fail(std::string(key) + " must be a list");
        *items = &*it;
        return true;
    };
    const json *bumpers = nullptr, *groups = nullptr, *rings = nullptr;
    if (!list("bumpers", &bumpers) || !list("groups", &groups) || !list("rings", &rings))
        return fail("");
    if (bumpers)
        for (size_t i = 0; i < bumpers->size(); ++i) {
            const std::string where = "bumpers[" + std::to_string(i) + "]: ";
            BumperSpec b;
            const json& obj = (*bumpers)[i];
            if (!obj.is_object()) return fail(where + "must be an object");
            if (!r.Point(obj, &b.position, where) || !r.Number(obj, "radius", &b.radius, where))
                return fail("");
            if (b.radius <= 0) return fail(where + "radius must be above 0");
            f.bumpers.push_back(b);
        }
    if (groups)
        for (size_t i = 0; i < groups->size(); ++i) {
            RingGroup g;
            if (!ReadGroup(r, (*groups)[i], i, f.version, &g)) return fail("");
            // Tested before g is appended, or the group would match itself. Unique names keep
            // FindGroup's first match the only one.
            if (f.FindGroup(g.name))
                return fail("groups[" + std::to_string(i) + "]: name \"" + g.name +
                            "\" is used twice");
            f.groups.push_back(g);
        }
    if (rings)
        for (size_t i = 0; i < rings->size(); ++i) {
            RingSpec ring;
            if (!ReadRing(r, (*rings)[i], i, &ring)) return fail("");
            const std::string where = "rings[" + std::to_string(i) + "]: ";
            // All groups are in f by now, so a ring may name any of them wherever "groups" stands
            // in the file.
            if (!ring.group.empty() && !f.FindGroup(ring.group))
                return fail(where + "no group is named \"" + ring.group + "\"");
            for (const auto* sets : {&ring.onSets, &ring.offSets})
                for (const std::string& set : *sets)
                    if (!f.FindGroup(set)) return fail(where + "no group is named \"" + set + "\"");
            f.rings.push_back(ring);
        }
    *out = std::move(f);
    return true;
}

// Compares identity, counts and type with the catalogue entry first, then measures the layout, and
// stops at the first mismatch.
bool LevelLoader::Check(const LevelFile& file, const Level& entry, const std::string& name,
                        std::string* error) {
    auto fail = [&](const std::string& fault) {
        if (error) *error = name + ": " + fault;
        return false;
    };
    // A stated number must match; 0 passes for any level.
    if ((file.area != 0 && file.area != entry.areaIndex) ||
        (file.level != 0 && file.level != entry.levelIndex))
        return fail("describes level " + std::to_string(file.area) + "-" +
                    std::to_string(file.level) + ", not " + std::to_string(entry.areaIndex) + "-" +
                    std::to_string(entry.levelIndex));
    const int counted = file.CountedRings();
    // The match must be exact. Level 2-5 asks for 4, so three breakable rings and one item ring
    // pass; light, bad or switch rings would add nothing to the sum.
    if (counted != entry.rings)
        return fail("holds " + std::to_string(counted) +
                    " rings to clear (breakable, treasure, item); the catalogue counts " +
                    std::to_string(entry.rings));
    // Outside a lights level a lit light ring would win at once: there are none there.
    const int lights = file.Count(RingKind::Light);
    // The catalogue fills lightRings on other levels as well, so its number counts just where
    // LightsGoal holds.
    const int wantLights = entry.LightsGoal() ? entry.lightRings : 0;
    if (lights != wantLights)
        return fail("holds " + std::to_string(lights) + " light rings; the catalogue asks for " +
                    std::to_string(wantLights));
    // Fewer bad rings than the count to strike could never cost the ball.
    const int bad = file.Count(RingKind::Bad);
    // Having none is allowed. With badRings at 3, a layout with 0 or 3 bad rings passes and one
    // with 2 fails.
    if (bad != 0 && bad < entry.badRings)
        return fail("holds " + std::to_string(bad) + " bad rings; striking them all must reach " +
                    "the catalogue's " + std::to_string(entry.badRings));
    if (file.levelType >= 0 && file.levelType != entry.levelType)
        return fail("is written for level type " + std::to_string(file.levelType) +
                    "; the catalogue's is " + std::to_string(entry.levelType));

    // A ring in a turning group sweeps a circle about the group's pivot: its farthest reach
    // from the arena centre is the pivot's distance plus its own distance from the pivot.
    auto reach = [&](const RingSpec& ring) {
        const RingGroup* g = ring.group.empty() ? nullptr : file.FindGroup(ring.group);
        // A ring without a group, or in a group that stands still, stays where it is placed, so
        // its own distance is enough.
        if (!g || !g->Turns()) return ring.position.Length() + ring.radius;
        // For a pivot at (100, 0) and a ring of radius 20 at (100, 60) this gives 100 + 60 + 20 =
        // 180, while the same ring standing still reaches only about 137.
        return g->position.Length() + Vec2::Distance(ring.position, g->position) + ring.radius;
    };
    for (size_t i = 0; i < file.rings.size(); ++i) {
        const float r = reach(file.rings[i]);
        const std::string where = "rings[" + std::to_string(i) + "]: ";
        // The wider limit is tested first so that each case gets its own message: a reach of 240
        // is outside the arena, 200 crosses the paddles' path, and exactly 195 passes.
        if (r > LevelFile::kArenaRadius) return fail(where + "lies outside the arena");
        if (r > LevelFile::kRingZone) return fail(where + "reaches across the paddles' path");
    }
    for (size_t i = 0; i < file.bumpers.size(); ++i) {
        const BumperSpec& b = file.bumpers[i];
        // Bumpers belong to no group, so they need no sweep.
        const float r = b.position.Length() + b.radius;
        const std::string where = "bumpers[" + std::to_string(i) + "]: ";
        if (r > LevelFile::kArenaRadius) return fail(where + "lies outside the arena");
        if (r > LevelFile::kRingZone) return fail(where + "reaches across the paddles' path");
    }
    return true;
}

bool LevelLoader::Load(const std::string& dir, const Level& entry, LevelFile* out,
                       std::string* error) {
    BallTuning tuning;
    // Comes first because Parse needs these values as its base; a missing or faulty tuning.json
    // therefore stops every level from loading.
    if (!LoadTuning(dir + "/tuning.json", &tuning, error)) return false;
    const std::string path = PathFor(dir, entry.areaIndex, entry.levelIndex);
    std::string text;
    if (!ReadText(path, &text)) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    LevelFile file;
    // Check runs only after Parse has succeeded, so it sees a complete file and *error keeps the
    // first cause.
    if (!Parse(text, path, tuning, &file, error) || !Check(file, entry, path, error)) return false;
    *out = std::move(file);
    return true;
}

}  // namespace gb
