// Game data that is missing or refused stops `sim` and `bot` with exit status 1 and a message
// naming the file and the fault; no level is ever played from a made-up layout.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/BotRunner.h"
#include "app/SimRunner.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

// Gives each test its own small assets folder holding the real tuning file and no level files, so
// whatever fault a test adds is the only one beyond the missing levels. Tests then point a run at
// the folder through Options::assets.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side do not share a
        // folder.
        dir_ = fs::temp_directory_path() /
               ("gb_assets_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left behind.
        fs::remove_all(dir_);
        // copy_file does not create parent folders, so this has to come first.
        fs::create_directories(dir_ / "levels/area01");
        fs::copy_file(GB_SOURCE_DIR "/data/levels/tuning.json", dir_ / "levels/tuning.json");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Replaces any file of that name. The stream is a temporary that closes at the end of the
    // statement, so the text is on disk before a run reads it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    Options Sim(int scene) const {
        Options o;
        o.mode = RunMode::Sim;
        o.scene = scene;
        o.frames = 5;
        o.assets = dir_.string();
        return o;
    }

    fs::path dir_;
};

TEST_F(GameDataTest, AMissingOrRefusedLevelFileEndsTheRunNamingIt) {
    struct Case {
        const char* what;
        const char* text;  // null: no file
        const char* fault;
    } cases[] = {
        {"missing", nullptr, "cannot be read"},
        {"unknown version", R"({"version": 99})", "version 99 is not understood"},
        {"at odds with the catalogue", R"({"version": 1, "rings": []})", "the catalogue counts"},
    };
    for (const Case& c : cases) {
        // Removing a file that is not there is no error, so the first case passes through here
        // too, and no case sees the file of the one before.
        fs::remove(dir_ / "levels/area01/level01.json");
        if (c.text) Write("levels/area01/level01.json", c.text);
        const SimOutcome out = Simulate(Sim(7));
        EXPECT_EQ(out.exitCode, 1) << c.what;
        EXPECT_NE(out.error.find("area01/level01.json: "), std::string::npos) << out.error;
        EXPECT_NE(out.error.find(c.fault), std::string::npos) << c.what << ": " << out.error;
        EXPECT_TRUE(out.state.is_null()) << c.what << ": no state file for a run that stopped";
    }
    // The title screen needs no level file.
    EXPECT_EQ(Simulate(Sim(-1)).exitCode, 0);
}

TEST_F(GameDataTest, UnreadableTuningStopsTheGameBeforeItStarts) {
    // The object is never closed, so parsing fails. Scene -1 needs no level file, which leaves the
    // tuning file as the only cause of the stop.
    Write("levels/tuning.json", "{\"version\": 1,");
    const SimOutcome out = Simulate(Sim(-1));
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_NE(out.error.find("tuning.json: not valid JSON"), std::string::npos) << out.error;
}

TEST_F(GameDataTest, TheBotRefusesToPlayALevelWithoutItsFile) {
    Options o;
    o.mode = RunMode::Bot;
    o.botLevels = {0};
    o.botSkill = BotSkillChoice::Strong;
    o.assets = dir_.string();
    // Run returns only the exit status. Here the folder and its tuning are present but the level
    // file is not; the second call names a folder that does not exist at all.
    EXPECT_EQ(BotRunner::Run(o), 1);
    o.assets = (dir_ / "nowhere").string();
    EXPECT_EQ(BotRunner::Run(o), 1);
}

}  // namespace
}  // namespace gb
