/*
 * Checks the two kinds of text that steer a run: the command line, and the JSON script of timed
 * input events. Both parsers hand back an optional value and report trouble as a message, so each
 * good case asserts the value before reading it and each bad case expects no value and some
 * message. The cases are independent of each other and work on literals written here, without
 * starting a game.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/InputScript.h"

using namespace gb;

TEST(CommandLine, ParsesEveryOption) {
    // Only --seconds is given, since --frames alongside it is refused, as the next test shows.
    // Options without an expectation below are covered just by the parse succeeding.
    auto r = ParseCommandLine({"sim",
                               "--data-dir",
                               "/tmp/x",
                               "--scene",
                               "27",
                               "--seed",
                               "9",
                               "--seconds",
                               "2.5",
                               "--screen",
                               "720x1280",
                               "--clock",
                               "2026-05-01T08:00:00+02:00",
                               "--input",
                               "in.json",
                               "--state-out",
                               "s.json",
                               "--screenshot",
                               "t.png",
                               "--lang",
                               "de",
                               "--ads",
                               "offline",
                               "--assets",
                               "/opt/gyrebound"});
    ASSERT_TRUE(r.options) << r.error;
    const Options& o = *r.options;
    EXPECT_EQ(o.mode, RunMode::Sim);
    EXPECT_EQ(o.scene, 27);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.ads, AdsMode::Offline);
    EXPECT_EQ(o.stateOut, "s.json");
    EXPECT_EQ(o.assets, "/opt/gyrebound");

    // With no mode word the options belong to the window, and the mode is Play.
    auto w = ParseCommandLine({"--window", "800x600", "--fullscreen"});
    ASSERT_TRUE(w.options);
    EXPECT_EQ(w.options->mode, RunMode::Play);
    EXPECT_EQ(w.options->windowWidth, 800);
    EXPECT_TRUE(w.options->fullscreen);

    // --assets is accepted in every mode. The empty string stands for no mode word and is left out
    // of the arguments, since passing it would add an empty argument of its own.
    for (const char* mode : {"", "sim", "bot"}) {
        std::vector<std::string> args{"--assets", "d"};
        if (*mode) args.insert(args.begin(), mode);
        auto a = ParseCommandLine(args);
        ASSERT_TRUE(a.options) << mode << ": " << a.error;
        EXPECT_EQ(a.options->assets, "d") << mode;
    }
    auto v = ParseCommandLine({"--version"});
    ASSERT_TRUE(v.options);
    EXPECT_TRUE(v.options->version);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with the program's name.
    EXPECT_EQ(VersionText().rfind("gyrebound ", 0), 0u) << VersionText();
}

TEST(CommandLine, RejectsWhatIsWrongAndNamesIt) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Each message has to contain the given text, so a user can tell which argument was refused.
    // The cases cover unknown options, values that are malformed or out of range, missing values,
    // two options that exclude each other, and options used in a mode that does not take them.
    for (const auto& c : std::vector<Case>{
             {{"sim", "--bogus"}, "--bogus"},
             {{"--bogus"}, "--bogus"},
             {{"sim", "--scene", "207"}, "--scene"},
             {{"sim", "--scene", "x"}, "--scene"},
             {{"sim", "--frames", "-1"}, "--frames"},
             {{"sim", "--frames", "10", "--seconds", "1"}, "not both"},
             {{"sim", "--screen", "100"}, "--screen"},
             {{"sim", "--clock", "tomorrow"}, "--clock"},
             {{"sim", "--seed"}, "needs a value"},
             {{"--lang", "../etc"}, "--lang"},
             {{"--window", "0x0"}, "--window"},
             {{"--ads", "sometimes"}, "--ads"},
             {{"bot", "--assets"}, "needs a value"},
             {{"sim", "--assets", ""}, "--assets"},
             {{"--scene", "7"}, "--scene"},  // a simulator option in the window
             {{"play"}, "play"},
         }) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options) << c.args.back();
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

TEST(InputScript, ParsesEventsInTimeOrderAndReportsBadOnes) {
    std::string error;
    // The first two events are written out of order, at 2 and then at 1. The parser sorts by time,
    // so the press at 1 must come out as events[0].
    auto s =
        InputScript::Parse(R"js([{"at": 2, "key": "Escape"}, {"at": 1, "down": [10, 20], "id": 3},
        {"at": 3, "tap": "UIManager.SwitchPaused()"}, {"at": 4, "clock": "+3600"},
        {"at": 5, "ad": "finished"}, {"at": 6, "focus": false}, {"at": 7, "quit": true},
        {"at": 8, "screen": [2532, 1170]}])js",
                           &error);
    ASSERT_TRUE(s) << error;
    // The count is asserted first because the lines below index up to events[7].
    ASSERT_EQ(s->events.size(), 8u);
    EXPECT_EQ(s->events[0].kind, ScriptEvent::Kind::Down);
    EXPECT_EQ(s->events[0].pointerId, 3);
    // The quoted "+3600" is a relative clock change and comes out as a number of seconds.
    EXPECT_EQ(s->events[3].clockSeconds, 3600);
    EXPECT_EQ(s->events[7].kind, ScriptEvent::Kind::Screen);
    EXPECT_EQ(s->events[7].width, 2532);
    EXPECT_EQ(s->events[7].height, 1170);
    // A script must be an array. An event needs a time that is not negative, a known key and a
    // complete value: a press takes two coordinates, and a screen size takes two whole numbers
    // above zero, not a string.
    for (const char* bad : {R"({"at": 1})", R"([{"down": [1, 2]}])", R"([{"at": 1, "down": [1]}])",
                            R"([{"at": 1, "ad": "maybe"}])", R"([{"at": -1, "quit": true}])",
                            R"([{"at": 1, "wiggle": true}])", R"([{"at": 1, "screen": [0, 500]}])",
                            R"([{"at": 1, "screen": [1920.5, 1080]}])",
                            R"([{"at": 1, "screen": "1920x1080"}])", "not json"}) {
        EXPECT_FALSE(InputScript::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}
