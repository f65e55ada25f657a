#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TempDir.h"

namespace gb {
namespace {

using test::TempDir;

TEST(AtomicFile, WritesReplacesAndReadsBack) {
    TempDir tmp;
    std::string path = tmp / "save.dat";
    std::string error;
    ASSERT_TRUE(WriteAtomically(path, std::string_view("first version"), &error)) << error;
    const std::vector<uint8_t> bytes = {0, 1, 2, 0xff, 0};
    ASSERT_TRUE(WriteAtomically(path, bytes, &error)) << error;

    std::vector<uint8_t> read;
    ASSERT_EQ(ReadFile(path, &read, 100, &error), ReadStatus::Ok) << error;
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(TempDir::List(tmp.Path()), std::vector<std::string>{"save.dat"});

    ASSERT_TRUE(WriteAtomically(path, std::string_view(), &error)) << error;
    std::string text = "stale";
    EXPECT_EQ(ReadFile(path, &text, 100, &error), ReadStatus::Ok);
    EXPECT_EQ(text, "");
}

// Each case makes the write fail in a way that holds even for root, then checks that nothing
// was replaced and no temporary file was left behind.
TEST(AtomicFile, FailedWriteLeavesOldFileAndNoTemporary) {
    TempDir tmp;
    TempDir::Write(tmp / "plain", "not a folder");
    std::filesystem::create_directories(tmp / "folder/inside");
    TempDir::Write(tmp / "folder/inside/old", "old contents");
    const auto before = TempDir::List(tmp.Path());

    const std::string targets[] = {
        tmp / "plain/save.dat",    // parent is a regular file
        tmp / "missing/save.dat",  // parent does not exist
        tmp / "folder",            // target is a non-empty folder: rename refuses
        tmp / "",                  // no file name at all
    };
    for (const std::string& target : targets) {
        std::string error;
        EXPECT_FALSE(WriteAtomically(target, std::string_view("new"), &error)) << target;
        EXPECT_NE(error.find(target), std::string::npos) << error;
    }
    EXPECT_EQ(TempDir::List(tmp.Path()), before);
    EXPECT_EQ(TempDir::Read(tmp / "plain"), "not a folder");
    EXPECT_EQ(TempDir::List(tmp / "folder"), std::vector<std::string>{"inside"});
    EXPECT_EQ(TempDir::Read(tmp / "folder/inside/old"), "old contents");
}

// A process killed between creating its temporary file and the rename leaves the temporary
// behind; phones kill apps at focus loss, exactly when they save. Only names WriteAtomically
// makes for the listed files go, so a shared folder's other files are safe.
TEST(AtomicFile, LeftoverTemporariesOfTheListedFilesAreRemovedAndNothingElse) {
    TempDir tmp;
    const std::vector<std::string> removed = {".save.dat.tmp-Ab12Cd", ".save.dat.tmp-zzzzzz",
                                              ".settings.json.tmp-000000"};
    const std::vector<std::string> kept = {
        ".save.dat",
        ".save.dat.tmp-Ab12C",    // five characters
        ".save.dat.tmp-Ab12Cd7",  // seven
        ".save.dat.tmp-Ab_2Cd",   // not a mkstemp character
        ".other.dat.tmp-Ab12Cd",  // not a listed file
        "save.dat.tmp-Ab12Cd",    // not hidden
        ".save.dat.tmp-Ab12Cd~",  // an editor's copy
        ".Save.dat.tmp-Ab12Cd",   // another name
        "save.dat",
        "settings.json",
    };
    for (const auto& name : removed) TempDir::Write(tmp / name, "half");
    for (const auto& name : kept) TempDir::Write(tmp / name, "keep");
    std::filesystem::create_directory(tmp / ".save.dat.tmp-Folder");

    const std::string_view names[] = {"save.dat", "settings.json"};
    EXPECT_EQ(RemoveLeftoverTemporaries(tmp.Path(), names), 3);
    std::vector<std::string> left = kept;
    left.push_back(".save.dat.tmp-Folder");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(TempDir::List(tmp.Path()), left);
    EXPECT_EQ(RemoveLeftoverTemporaries(tmp / "missing", names), 0);
}

TEST(AtomicFile, ReadOnlyFolderKeepsOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    TempDir tmp;
    std::string path = tmp / "save.dat";
    ASSERT_TRUE(WriteAtomically(path, std::string_view("old"), nullptr));
    ::chmod(tmp.Path().c_str(), 0555);
    std::string error;
    EXPECT_FALSE(WriteAtomically(path, std::string_view("new"), &error));
    ::chmod(tmp.Path().c_str(), 0755);
    EXPECT_NE(error.find("temporary"), std::string::npos) << error;
    EXPECT_EQ(TempDir::Read(path), "old");
}

TEST(AtomicFile, ReadReportsMissingTooLargeAndNotAFile) {
    TempDir tmp;
    TempDir::Write(tmp / "ten", "0123456789");
    std::string text, error;
    EXPECT_EQ(ReadFile(tmp / "absent", &text, 100, &error), ReadStatus::Missing);

    EXPECT_EQ(ReadFile(tmp / "ten", &text, 10, &error), ReadStatus::Ok);
    EXPECT_EQ(text, "0123456789");
    EXPECT_EQ(ReadFile(tmp / "ten", &text, 9, &error), ReadStatus::Failed);
    EXPECT_NE(error.find("over the limit of 9"), std::string::npos) << error;
    EXPECT_EQ(text, "");

    EXPECT_EQ(ReadFile(tmp.Path(), &text, 100, &error), ReadStatus::Failed);
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(tmp / "ten/x", &text, 100, &error), ReadStatus::Failed);
}

}  // namespace
}  // namespace gb
