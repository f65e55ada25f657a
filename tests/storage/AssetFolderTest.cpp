// Finding the game's data: the order of the places, a named folder that holds no data is the
// error rather than a step to skip, and the message says where it looked.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempDir.h"
#include "platform/storage/AssetFolder.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

// Builds a fresh tree for each test, since GoogleTest makes a new fixture object per test. Five
// folders get a levels/ folder and the marker file, so they count as game data; empty, usr/bin and
// lonely hold none, and file is a regular file. The tree is removed when t is destroyed.
class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* dir : {"good", "other", "flat/data", "usr/share/gyrebound", "src/data"})
            Data(dir);
        fs::create_directories(t / "empty");
        fs::create_directories(t / "usr/bin");
        fs::create_directories(t / "lonely");
        test::TempDir::Write(t / "file", "x");
    }
    void Data(const std::string& dir) {
        // An ofstream creates no folders, so these have to exist before the marker is written.
        fs::create_directories(t / (dir + "/levels"));
        test::TempDir::Write(t / (dir + "/" + AssetFolder::kMarker), "{\"version\": 1}");
    }
    test::TempDir t;
};

TEST_F(AssetFolderTest, TakesTheFirstPlaceInOrderAndNamesTheFaultOfANamedOne) {
    // Leaves a place unset. The places are given in the order option, environment, program folder,
    // source tree, and an unset one is passed over without an error.
    const std::string none;
    struct Case {
        const char* what;
        AssetFolder::Places places;
        // Compared as an exact string: from usr/bin/ the installed data must be reported as
        // usr/share/gyrebound, with no dots left in the path.
        std::string found;              // empty: an error
        std::vector<std::string> says;  // what the error mentions
    } cases[] = {
        {"option first", {t / "good", t / "other", t / "flat/", t / "src/data"}, t / "good", {}},
        {"environment next", {none, t / "other", t / "flat/", none}, t / "other", {}},
        {"data/ beside the program",
         {none, none, t / "flat/", t / "src/data"},
         t / "flat/data",
         {}},
        {"an installed tree", {none, none, t / "usr/bin/", none}, t / "usr/share/gyrebound", {}},
        {"the source tree last", {none, none, t / "lonely/", t / "src/data"}, t / "src/data", {}},
        {"an empty option folder",
         {t / "empty", t / "good", t / "flat/", none},
         "",
         {"--assets", t / "empty", "holds no game data", "levels/tuning.json"}},
        {"a missing option folder",
         {t / "gone", none, t / "flat/", none},
         "",
         {"--assets", t / "gone", "does not exist"}},
        {"an option naming a file",
         {t / "file", none, none, none},
         "",
         {t / "file", "not a folder"}},
        {"an empty environment folder",
         {none, t / "empty", t / "flat/", none},
         "",
         {AssetFolder::kEnvironment, t / "empty"}},
        {"nowhere",
         {none, none, t / "lonely/", none},
         "",
         {t / "lonely/data", t / "share/gyrebound", "--assets DIR", AssetFolder::kEnvironment}},
        {"no program folder either", {}, "", {"cannot find the game's data"}},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::string found = AssetFolder::Find(c.places, &error);
        EXPECT_EQ(found, c.found) << c.what;
        // The error text must be set exactly when no folder is found, so success has to leave it
        // empty.
        EXPECT_EQ(error.empty(), !c.found.empty()) << c.what << ": " << error;
        for (const std::string& s : c.says)
            EXPECT_NE(error.find(s), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(AssetFolderTest, ThisProcessReadsTheEnvironmentAndItsOwnFolder) {
    ::setenv(AssetFolder::kEnvironment, "/somewhere", 1);
    // The variable is unset again before the checks, so that it does not reach later tests in this
    // process; p must already hold its value.
    const AssetFolder::Places p = AssetFolder::ThisProcess("opt");
    ::unsetenv(AssetFolder::kEnvironment);
    EXPECT_EQ(p.option, "opt");
    EXPECT_EQ(p.environment, "/somewhere");
    // The test program can lie anywhere, so only the existence of its folder is checked.
    EXPECT_TRUE(fs::exists(p.executableDir)) << p.executableDir;
}

}  // namespace
}  // namespace gb
