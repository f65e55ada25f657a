// What the game does with its data folder at start-up, before the first scene.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/Game.h"
#include "platform/audio/NullAudio.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

// Killed saves leave temporary files beside the records; the next start removes ours only.
TEST(GameStart, RemovesTheTemporaryFilesOfKilledSaves) {
    std::string dir = (fs::temp_directory_path() / "gb-start-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(dir.data()));
    const char* leftovers[] = {".PlayerInfo13.dat.tmp-Ab12Cd", ".TimerInfo3.dat.tmp-q9WxYz",
                               ".settings.json.tmp-000000"};
    const char* others[] = {"notes.txt", ".notes.txt.tmp-Ab12Cd"};
    for (const char* name : leftovers) std::ofstream(dir + "/" + name) << "half a save";
    for (const char* name : others) std::ofstream(dir + "/" + name) << "not ours";
    {
        Options o;
        o.mode = RunMode::Sim;
        Game game(o, std::make_unique<NullAudio>(), true);
        std::string error;
        ASSERT_TRUE(game.Start(dir, &error)) << error;
    }
    for (const char* name : leftovers) EXPECT_FALSE(fs::exists(dir + "/" + name)) << name;
    for (const char* name : others) EXPECT_TRUE(fs::exists(dir + "/" + name)) << name;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace gb
