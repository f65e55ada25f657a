// The layouts of areas 2 to 10: all 180 are present, and each is fair to play beyond what the
// loader checks: turning rings keep clear of everything along their whole sweep, a bad ring that
// costs the ball at one strike stands off the first launch's line, and no target is walled in
// by rings that never break.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "arcade/LevelCatalogue.h"
#include "arcade/LevelLoader.h"

namespace gb {
namespace {

const std::string kLevels = GB_SOURCE_DIR "/data/levels";

constexpr float kBall = 7;
constexpr float kGap = 14;  // room a ball needs between two rings
// The resting ball on the top paddle and the point the first launch heads for.
constexpr Vec2 kRest{0, 210.4f}, kAim{-30, 0};

// A ring's place: a standing ring is a disc; a turning one sweeps an annulus round its pivot.
struct Sweep {
    Vec2 pivot;
    float from = 0;  ///< distance from the pivot (0 for a standing ring: its centre is the pivot)
    float radius = 0;
    bool turns = false;
};

Sweep SweepOf(const LevelFile& f, const RingSpec& r) {
    const RingGroup* g = r.group.empty() ? nullptr : f.FindGroup(r.group);
    if (!g || !g->Turns()) return {r.position, 0, r.radius, false};
    return {g->position, Vec2::Distance(r.position, g->position), r.radius, true};
}

// Rings shown by opposite sides of one switch never stand at the same time.
bool Exclusive(const LevelFile& f, const RingSpec& a, const RingSpec& b) {
    if (a.group.empty() || b.group.empty() || a.group == b.group) return false;
    auto has = [](const std::vector<std::string>& sets, const std::string& g) {
        return std::find(sets.begin(), sets.end(), g) != sets.end();
    };
    for (const RingSpec& s : f.rings)
        if (s.kind == RingKind::Switch && ((has(s.onSets, a.group) && has(s.offSets, b.group)) ||
                                           (has(s.offSets, a.group) && has(s.onSets, b.group))))
            return true;
    return false;
}

bool Clear(const LevelFile& f, const RingSpec& a, const RingSpec& b) {
    if (Exclusive(f, a, b)) return true;
    const float need = a.radius + b.radius + kGap;
    if (!a.group.empty() && a.group == b.group)  // one rigid body
        return Vec2::Distance(a.position, b.position) >= need;
    const Sweep sa = SweepOf(f, a), sb = SweepOf(f, b);
    const float d = Vec2::Distance(sa.pivot, sb.pivot);
    if (!sa.turns && !sb.turns) return d >= need;
    if (sa.turns != sb.turns || d < 1e-3f) {
        // one annulus against a disc, or two annuli about one pivot
        const Sweep& ring = sa.turns ? sa : sb;
        const Sweep& other = sa.turns ? sb : sa;
        const float e = d < 1e-3f ? other.from : Vec2::Distance(ring.pivot, other.pivot);
        return std::fabs(e - ring.from) >= need - 0.1f;
    }
    return d >= sa.from + sb.from + need;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(Vec2::Dot(p - a, ab) / Vec2::Dot(ab, ab), 0.0f, 1.0f);
    return Vec2::Distance(p, a + ab * t);
}

bool Permanent(RingKind k) {
    return k == RingKind::Light || k == RingKind::Bad || k == RingKind::Switch ||
           k == RingKind::NoBreak || k == RingKind::PowerUp;
}

/// The first unfair thing about a layout, or "" when there is none.
std::string Unfair(const LevelFile& f, const Level& entry) {
    for (size_t i = 0; i < f.rings.size(); ++i)
        for (size_t j = i + 1; j < f.rings.size(); ++j)
            if (!Clear(f, f.rings[i], f.rings[j]))
                return "rings[" + std::to_string(i) + "] and rings[" + std::to_string(j) +
                       "] crowd each other";
    const Vec2 dir = (kAim - kRest).Normalized();
    const Vec2 launchEnd = kAim + dir * 240;
    for (size_t i = 0; i < f.rings.size(); ++i) {
        const RingSpec& r = f.rings[i];
        if (r.kind != RingKind::Bad || entry.badRings != 1) continue;
        if (SweepOf(f, r).turns) return "rings[" + std::to_string(i) + "]: a lone bad ring turns";
        if (SegmentDistance(r.position, kRest, launchEnd) < r.radius + kBall + 20)
            return "rings[" + std::to_string(i) + "]: the first launch runs into this bad ring";
    }
    // A target needs a clear line out to the paddles past the rings that never break.
    for (size_t i = 0; i < f.rings.size(); ++i) {
        const RingSpec& t = f.rings[i];
        if (Permanent(t.kind) && t.kind != RingKind::Light) continue;
        int open = 0;
        for (int k = 0; k < 72; ++k) {
            const float a = static_cast<float>(k) * 5 * 3.14159265f / 180;
            const Vec2 end = t.position + Vec2{std::cos(a), std::sin(a)} * 240;
            bool blocked = false;
            for (const RingSpec& b : f.rings)
                if (&b != &t && Permanent(b.kind) && !SweepOf(f, b).turns && !Exclusive(f, t, b) &&
                    SegmentDistance(b.position, t.position, end) < b.radius + kBall)
                    blocked = true;
            open += !blocked;
        }
        if (open < 3) return "rings[" + std::to_string(i) + "] is walled in";
    }
    return {};
}

TEST(LevelLayouts, EveryLevelOfAreasTwoToTenIsPresentAndFair) {
    const std::vector<Level> catalogue = LevelCatalogue();
    for (int area = 2; area <= 10; ++area)
        for (int level = 1; level <= 20; ++level) {
            const Level& entry = catalogue[static_cast<size_t>((area - 1) * 20 + level - 1)];
            LevelFile file;
            std::string error;
            ASSERT_TRUE(LevelLoader::Load(kLevels, entry, &file, &error)) << error;
            EXPECT_EQ(Unfair(file, entry), "") << area << "-" << level;
        }
}

// A centre ring behind six no-break rings at 65 units and six more, offset, at 130.
template <typename Make>
std::vector<RingSpec> Cage(Make ring) {
    std::vector<RingSpec> out{ring(RingKind::Breakable, 0, 0)};
    for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) * 60 * 3.14159265f / 180, b = a + 0.5236f;
        out.push_back(ring(RingKind::NoBreak, 65 * std::cos(a), 65 * std::sin(a)));
        out.push_back(ring(RingKind::NoBreak, 130 * std::cos(b), 130 * std::sin(b)));
        out.back().radius = 26;
    }
    return out;
}

TEST(LevelLayouts, TheFairnessCheckFindsEachFault) {
    const Level lone(2, 1, 1, 0, 0, 26, 17, 1000, 2000, 3000, 1, 1, 0, 0);
    auto ring = [](RingKind kind, float x, float y, const char* group = "") {
        RingSpec r;
        r.kind = kind;
        r.position = {x, y};
        r.radius = 20;
        r.group = group;
        return r;
    };
    struct Case {
        const char* what;
        std::vector<RingSpec> rings;
        const char* fault;  // part of the message
    } cases[] = {
        {"a standing ring in a wheel's path",
         {ring(RingKind::Breakable, 100, 0, "wheel"), ring(RingKind::Breakable, 0, 110)},
         "crowd"},
        {"two standing rings closer than a ball",
         {ring(RingKind::Breakable, 0, 0), ring(RingKind::Breakable, 50, 0)},
         "crowd"},
        {"a lone bad ring on the launch line",
         {ring(RingKind::Breakable, 120, 0), ring(RingKind::Bad, -20, 60)},
         "first launch"},
        {"a ring caged by two staggered layers of no-break rings", Cage(ring), "walled in"},
        {"a wheel round a clear middle",
         {ring(RingKind::Breakable, 110, 0, "wheel"), ring(RingKind::Breakable, 0, 0)},
         ""},
    };
    for (const Case& c : cases) {
        LevelFile f;
        f.groups.push_back({"wheel", {}, 20, 0});
        f.rings = c.rings;
        const std::string found = Unfair(f, lone);
        if (*c.fault == 0)
            EXPECT_EQ(found, "") << c.what;
        else
            EXPECT_NE(found.find(c.fault), std::string::npos) << c.what << ": " << found;
    }
}

}  // namespace
}  // namespace gb
