// Level files: the shipped layouts load against the catalogue, and malformed or inconsistent
// files are refused with the file and the fault.

#include <gtest/gtest.h>

#include "arcade/LevelCatalogue.h"
#include "arcade/LevelLoader.h"

namespace gb {
namespace {

// Feeds level files, from disk and from inline JSON, through the loader's two stages: Parse turns
// text into a LevelFile on top of a given ball tuning, and Check holds the result against one
// catalogue entry. Load starts from a folder and an entry instead of a text. The refusal tests
// chain both stages and search the message for a fragment, so a case passes only when the expected
// fault is the one reported. Their texts are judged against level 10-1, which has a single ring to
// clear.
const std::string kLevels = GB_SOURCE_DIR "/data/levels";

// The list is static, so the returned reference stays valid for the rest of the run, and the
// catalogue is built once, on the first call.
const Level& Entry(int area, int level) {
    static const std::vector<Level> list = LevelCatalogue();
    return list[static_cast<size_t>((area - 1) * 20 + level - 1)];
}

TEST(LevelLoader, ShippedLayoutsLoadAgainstTheCatalogue) {
    for (int level = 1; level <= 3; ++level) {
        LevelFile file;
        std::string error;
        ASSERT_TRUE(LevelLoader::Load(kLevels, Entry(1, level), &file, &error)) << error;
        EXPECT_EQ(file.CountedRings(), Entry(1, level).rings);
        EXPECT_GT(file.ball.deathRange, LevelFile::kArenaRadius);
    }
}

TEST(LevelLoader, LevelBallValuesOverrideTheSharedTuning) {
    BallTuning shared;
    // Differs from what the file sets: a key the file leaves out must keep the shared value, and a
    // key it gives must win over it.
    shared.speedAdder = 80;
    LevelFile file;
    std::string error;
    ASSERT_TRUE(LevelLoader::Parse(R"({"version": 1, "ball": {"speedMultiplier": 75}})", "t.json",
                                   shared, &file, &error))
        << error;
    EXPECT_EQ(file.ball.speedAdder, 80);
    EXPECT_EQ(file.ball.speedMultiplier, 75);
}

// One breakable ring of area 10, level 1 (the catalogue counts one ring there).
std::string OneRing(const std::string& extra) {
    // The extra text lands inside the ring object after its radius, so it must start with a comma.
    // Where it repeats a key, as in "x": 230, the cases count on the later value winning over the
    // earlier 0.
    return R"({"version": 1, "area": 10, "level": 1, "rings": [{"kind": "breakable", "x": 0, "y": 0,
              "radius": 20)" +
           extra + "}]}";
}

TEST(LevelLoader, RefusesBadFilesNamingTheFault) {
    struct Case {
        const char* what;
        std::string text;
        const char* fault;
    } cases[] = {
        {"not JSON", "{\"version\": 1,", "not valid JSON"},
        {"no version", R"({"rings": []})", "version"},
        {"unknown version", R"({"version": 3})", "version 3 is not understood"},
        {"count off", R"({"version": 1, "rings": []})",
         "holds 0 rings to clear (breakable, treasure, item); the catalogue counts 1"},
        {"other level", R"({"version": 1, "area": 3, "level": 1})", "describes level 3-1"},
        {"random drop, no kind", OneRing(R"(, "powerUpType": 1)"), "powerUpType 1"},
        {"unknown kind", R"({"version": 1, "rings": [{"kind": "glass"}]})", "unknown ring kind"},
        {"outside", OneRing(R"(, "x": 230)"), "outside the arena"},
        {"across the paddles", OneRing(R"(, "y": -180)"), "across the paddles' path"},
        {"no such group", OneRing(R"(, "group": "g")"), "no group is named"},
        {"strength 0", OneRing(R"(, "strength": 0)"), "strength"},
        {"radius text", OneRing(R"(, "radius": "big")"), "radius must be a number"},
        {"deathRange inside", R"({"version": 1, "ball": {"deathRange": 200}})", "deathRange"},
        {"bumper across", R"({"version": 1, "bumpers": [{"x": 0, "y": 190, "radius": 20}],
            "rings": [{"kind": "breakable"}]})",
         "bumpers[0]"},
    };
    for (const Case& c : cases) {
        LevelFile file;
        std::string error;
        // Check runs only on a text that parsed, so the message comes from the first stage that
        // refuses. The path is just a label for messages; the text never comes from that file.
        const bool ok =
            LevelLoader::Parse(c.text, "area10/level01.json", BallTuning{}, &file, &error) &&
            LevelLoader::Check(file, Entry(10, 1), "area10/level01.json", &error);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_NE(error.find("area10/level01.json: "), std::string::npos)
            << c.what << ": " << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
    }
}

// Level 10-1 with its one ring, plus `more` rings and groups.
std::string WithRings(const std::string& more, const std::string& groups = "[]") {
    // The extra rings follow a complete ring, so they too must start with a comma, while the
    // groups are a whole JSON array. The built-in ring already makes up the catalogue's count of
    // one, so one more ring of a counted kind gives two and is refused, as the treasure case
    // shows.
    return R"({"version": 2, "area": 10, "level": 1, "groups": )" + groups +
           R"(, "rings": [{"kind": "breakable", "x": 0, "y": 0, "radius": 20})" + more + "]}";
}

// Light and bad rings do not add to the rings to clear, so those cases get past that count and
// fail on their own numbers. Level 10-1 asks for 16 bad rings, so a single one is refused; a file
// with none still passes, as the group test with spin 0 shows.
TEST(LevelLoader, RefusesRingKindsThatCannotWork) {
    const std::string g = R"([{"name": "a", "x": 0, "y": 0}])";
    struct Case {
        const char* what;
        std::string text;
        const char* fault;
    } cases[] = {
        {"power-up ring of no kind", WithRings(R"(, {"kind": "powerup", "powerUpType": 1})"),
         "power-up ring needs a powerUpType of 2..9"},
        {"item ring, random, no kind", WithRings(R"(, {"kind": "item", "powerUpType": 1})"),
         "powerUpType 1 needs"},
        {"switch with no sets", WithRings(R"(, {"kind": "switch"})"), "switch ring needs"},
        {"switch set missing", WithRings(R"(, {"kind": "switch", "on": ["b"]})", g),
         "no group is named \"b\""},
        {"four switch sets", WithRings(R"(, {"kind": "switch", "on": ["a","a","a","a"]})", g),
         "more than 3"},
        {"light ring, clear level", WithRings(R"(, {"kind": "light", "x": 60})"),
         "holds 1 light rings; the catalogue asks for 0"},
        {"too few bad rings", WithRings(R"(, {"kind": "bad", "x": 60})"), "holds 1 bad rings"},
        {"treasure counts", WithRings(R"(, {"kind": "treasure", "x": 60})"),
         "holds 2 rings to clear"},
        {"wrong type", R"({"version": 2, "levelType": 2, "rings": [{"kind": "breakable"}]})",
         "level type 2"},
    };
    for (const Case& c : cases) {
        LevelFile file;
        std::string error;
        const bool ok =
            LevelLoader::Parse(c.text, "area10/level01.json", BallTuning{}, &file, &error) &&
            LevelLoader::Check(file, Entry(10, 1), "area10/level01.json", &error);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
    }
}

TEST(LevelLoader, ReadsEveryKindAndTheOldTwitch) {
    LevelFile file;
    std::string error;
    const std::string text = WithRings(
        R"(, {"kind": "nobreak", "x": 60}, {"kind": "powerup", "x": -60, "powerUpType": 9},
        {"kind": "switch", "y": 60, "startOn": true, "on": ["a"], "off": ["b"]},
        {"kind": "brick", "y": -60, "group": "a"})",
        R"([{"name": "a", "x": 0, "y": 0, "twitch": 10, "period": 2}, {"name": "b"}])");
    ASSERT_TRUE(LevelLoader::Parse(text, "k.json", BallTuning{}, &file, &error)) << error;
    // The built-in ring comes first, so the four added ones are at 1 to 4: the power-up ring is 2
    // and the switch 3.
    ASSERT_EQ(file.rings.size(), 5u);
    EXPECT_EQ(file.rings[2].kind, RingKind::PowerUp);
    EXPECT_EQ(file.rings[3].onSets, std::vector<std::string>{"a"});
    EXPECT_TRUE(file.rings[3].startOn);
    // The built-in ring and the brick count; the no-break, power-up and switch rings do not. Only
    // Parse runs here, so the total need not match a catalogue entry.
    EXPECT_EQ(file.CountedRings(), 2);
    EXPECT_EQ(file.groups[0].twitch, 10) << "version 2 reads a burst speed";

    std::string old = text;
    // The replaced piece is exactly 12 characters long. Nothing but the version changes, so the
    // different twitch below comes from the version alone.
    old.replace(old.find("\"version\": 2"), 12, "\"version\": 1");
    // Parses into the same LevelFile again, so groups[0] shows the new value only if Parse
    // replaces the earlier groups rather than adding to them.
    ASSERT_TRUE(LevelLoader::Parse(old, "k.json", BallTuning{}, &file, &error)) << error;
    // A 10-degree swing every 2 s turns at most 2 pi 10 / 2 degrees per second.
    EXPECT_NEAR(file.groups[0].twitch, 31.4159f, 1e-3f);
}

TEST(LevelLoader, ASpinningGroupIsCheckedAlongItsWholeSweep) {
    // Standing still the ring fits; turning about a pivot off the centre it would leave the arena.
    const std::string text =
        R"({"version": 1, "groups": [{"name": "g", "x": 100, "y": 0, "spin": SPIN}],
        "rings": [{"kind": "breakable", "x": 0, "y": 100, "radius": 10, "group": "g"}]})";
    // The ring's centre is about 141.4 from the pivot, and the pivot is 100 from the arena's
    // centre. Standing, the ring reaches 100 + 10 = 110 from the centre; turning, it reaches 100 +
    // 141.4 + 10 = 251.4.
    for (const char* spin : {"0", "30"}) {
        std::string t = text;
        t.replace(t.find("SPIN"), 4, spin);
        LevelFile file;
        std::string error;
        ASSERT_TRUE(LevelLoader::Parse(t, "g.json", BallTuning{}, &file, &error)) << error;
        // Check must accept the file exactly when the spin is "0", so one line covers both passes.
        EXPECT_EQ(LevelLoader::Check(file, Entry(10, 1), "g.json", &error), spin[0] == '0')
            << spin << ": " << error;
    }
}

TEST(LevelLoader, MissingFileIsNamed) {
    LevelFile file;
    std::string error;
    EXPECT_FALSE(LevelLoader::Load("/nonexistent", Entry(1, 1), &file, &error));
    // The message names tuning.json, not the level's own file: Load reports the shared tuning
    // first when the whole folder is missing.
    EXPECT_NE(error.find("/nonexistent/tuning.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace gb
