/*
 * Checks a store of integer settings kept as a JSON object in a file. Opening reads the file into
 * memory, and a change is written out at once, so a second store opened on the same path sees it.
 * A missing file counts as empty and a damaged one as an error, but values can be set after
 * either.
 */
#include "platform/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "platform/storage/DataFolder.h"

namespace gb {
namespace {

using test::TempDir;

TEST(SettingsStore, RoundTripsThroughTheFile) {
    TempDir tmp;
    DataFolder folder;
    ASSERT_TRUE(folder.Open(tmp.Path(), nullptr));
    std::string error;
    {
        SettingsStore store;
        ASSERT_TRUE(store.Open(folder, &error)) << error;  // no file yet: empty, not an error
        EXPECT_FALSE(store.HasKey("npa"));
        EXPECT_EQ(store.GetInt("ballSpeed", 3), 3);
        ASSERT_TRUE(store.SetInt("npa", 1, &error)) << error;
        // The lowest 32-bit int, written as a difference because 2147483648 does not fit an int
        // before the minus sign is applied.
        ASSERT_TRUE(store.SetInt("ballSpeed", -2147483647 - 1, &error)) << error;
        ASSERT_TRUE(store.SetInt("gone", 5, &error)) << error;
        ASSERT_TRUE(store.DeleteKey("gone", &error)) << error;
        // Deleting a key that is not there counts as success.
        EXPECT_TRUE(store.DeleteKey("never there", &error));
    }
    SettingsStore again;
    ASSERT_TRUE(again.Open(folder, &error)) << error;
    EXPECT_EQ(again.Values(),
              (std::map<std::string, int>{{"ballSpeed", -2147483647 - 1}, {"npa", 1}}));
    EXPECT_TRUE(again.HasKey("npa"));
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(TempDir::List(tmp.Path()), std::vector<std::string>{"settings.json"});
}

TEST(SettingsStore, IgnoresNonIntegersButKeepsThemInTheFile) {
    TempDir tmp;
    std::string path = tmp / "settings.json";
    TempDir::Write(path, R"({"npa": 0, "f": 1.5, "s": "3", "b": true, "big": 4294967296,
                             "neg": -7, "arr": [1]})");
    SettingsStore store;
    std::string error;
    ASSERT_TRUE(store.OpenFile(path, &error)) << error;
    EXPECT_EQ(store.Values(), (std::map<std::string, int>{{"neg", -7}, {"npa", 0}}));
    EXPECT_FALSE(store.HasKey("f"));
    // 4294967296 is 2^32, which would wrap to 0 in 32 bits; getting the default 9 shows that it is
    // treated as absent instead.
    EXPECT_EQ(store.GetInt("big", 9), 9);
    EXPECT_EQ(store.GetInt("s", 9), 9);

    ASSERT_TRUE(store.SetInt("f", 2, &error)) << error;  // an integer replaces the odd value
    SettingsStore again;
    ASSERT_TRUE(again.OpenFile(path, &error)) << error;
    EXPECT_EQ(again.GetInt("f"), 2);
    // Setting f rewrote the file, and the string entry that Values() leaves out must still be in
    // it.
    EXPECT_NE(TempDir::Read(path).find("\"s\": \"3\""), std::string::npos);
}

TEST(SettingsStore, DamagedFileIsReportedAndReplacedOnlyByTheNextWrite) {
    // An unfinished object, valid JSON that is not an object, an empty file and bytes that are not
    // UTF-8.
    const std::string damaged[] = {"{\"npa\": 1", "[1, 2]", "42", "", "\xff\xfe"};
    for (const std::string& text : damaged) {
        TempDir tmp;
        std::string path = tmp / "settings.json";
        TempDir::Write(path, text);
        SettingsStore store;
        std::string error;
        EXPECT_FALSE(store.OpenFile(path, &error)) << text;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        // The unfinished object does contain npa, but a failed open must leave no values behind.
        EXPECT_FALSE(store.HasKey("npa"));
        EXPECT_EQ(TempDir::Read(path), text) << "the damaged file must stay until a write";

        ASSERT_TRUE(store.SetInt("ballSpeed", 4, &error)) << error;
        SettingsStore again;
        ASSERT_TRUE(again.OpenFile(path, &error)) << error;
        EXPECT_EQ(again.Values(), (std::map<std::string, int>{{"ballSpeed", 4}}));
    }
}

TEST(SettingsStore, FailedWriteIsReportedAndTheValueStillHolds) {
    TempDir tmp;
    SettingsStore store;
    std::string error;
    ASSERT_TRUE(store.OpenFile(tmp / "settings.json", &error)) << error;
    std::filesystem::create_directory(tmp / "settings.json");  // a file can never replace it
    EXPECT_FALSE(store.SetInt("npa", 1, &error));
    EXPECT_NE(error.find("settings not saved"), std::string::npos) << error;
    // Only the copy on disk is missing; the value stays in memory for this store.
    EXPECT_EQ(store.GetInt("npa"), 1);

    // With no file to write to, SetInt reports failure but keeps the value in the same way.
    SettingsStore unopened;
    EXPECT_FALSE(unopened.SetInt("npa", 1, &error));
    EXPECT_EQ(unopened.GetInt("npa"), 1);
}

}  // namespace
}  // namespace gb
