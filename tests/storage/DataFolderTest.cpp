/*
 * Opens data folders inside a temporary tree and checks the paths built from them. Open creates
 * the folder if needed, and PathOf then joins a relative name to it or refuses the name with an
 * empty string and an error text. Without a successful Open, PathOf refuses as well.
 */
#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"

namespace gb {
namespace {

TEST(DataFolder, CreatesMissingFoldersRecursively) {
    test::TempDir tmp;
    DataFolder folder;
    std::string error;
    ASSERT_TRUE(folder.Open(tmp / "a/b/c/", &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "a/b/c"));
    // The trailing slash given to Open is dropped, and so is the leading one of the name below, so
    // exactly one stands between folder and file.
    EXPECT_EQ(folder.Path(), tmp / "a/b/c");
    EXPECT_EQ(folder.PathOf("/PlayerInfo13.dat"), tmp / "a/b/c/PlayerInfo13.dat");
}

TEST(DataFolder, RefusesAFolderThatCannotExist) {
    test::TempDir tmp;
    test::TempDir::Write(tmp / "file", "x");
    DataFolder folder;
    std::string error;
    EXPECT_FALSE(folder.Open(tmp / "file/sub", &error));
    EXPECT_NE(error.find("cannot create data folder"), std::string::npos) << error;
    EXPECT_FALSE(folder.Open(tmp / "file", &error));
    EXPECT_NE(error.find(tmp / "file"), std::string::npos) << error;
    EXPECT_FALSE(folder.Open("", &error));
    EXPECT_FALSE(folder.IsOpen());
    EXPECT_EQ(folder.PathOf("x.dat", &error), "");
}

TEST(DataFolder, JoinsNamesInsideTheFolderOnly) {
    test::TempDir tmp;
    DataFolder folder;
    ASSERT_TRUE(folder.Open(tmp.Path(), nullptr));
    struct Case {
        std::string name;
        std::string expected;  // relative to the folder; "" = refused
    };
    // One leading slash is dropped, but two are refused. ".." counts only as a whole path part:
    // "..data" and "a..b" pass, while "a/.." fails although it leads no further than the folder
    // itself. The explicit length 3 keeps the zero byte in the last name.
    const Case cases[] = {
        {"/PlayerInfo13.dat", "PlayerInfo13.dat"},
        {"TimerInfo3.dat", "TimerInfo3.dat"},
        {"settings.json", "settings.json"},
        {"sub/file.txt", "sub/file.txt"},
        {"..data", "..data"},
        {"a..b", "a..b"},
        {"", ""},
        {"/", ""},
        {"//etc/passwd", ""},
        {"..", ""},
        {"/../x", ""},
        {"a/../../x", ""},
        {"a/..", ""},
        {"a\\..\\x", ""},
        {"sub/", ""},
        {".", ""},
        {std::string("a\0b", 3), ""},
    };
    for (const Case& c : cases) {
        std::string error;
        std::string got = folder.PathOf(c.name, &error);
        if (c.expected.empty()) {
            EXPECT_EQ(got, "") << c.name;
            EXPECT_FALSE(error.empty()) << c.name;
        } else {
            EXPECT_EQ(got, tmp / c.expected) << c.name;
        }
    }
}

}  // namespace
}  // namespace gb
