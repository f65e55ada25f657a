// A save interrupted at any moment — the process killed mid-write — leaves the last complete
// save readable, never a half-written file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "state/DataManager.h"
#include "state/SaveCodec.h"

namespace fs = std::filesystem;
using namespace gb;

TEST(KillWhileSaving, EverySurvivingSaveFileIsReadable) {
    fs::path dir = fs::temp_directory_path() / ("gyrebound-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string error;
    ASSERT_TRUE(DataFolder::Game().Open(dir.string(), &error)) << error;
    const std::string path = DataFolder::Game().PathOf(DataManager::kFileName);

    for (int round = 0; round < 20; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Save for ever, as a game that saves on every button press would.
            Engine engine(1);
            engine.scenes().Register(
                0, "Boot", [](Engine& e) { e.Create("DataManager")->Add<DataManager>(); });
            engine.LoadSceneNow(0);
            for (int i = 0;; ++i) {
                DataManager::data->coins = i;
                DataManager::data->Save();
            }
        }
        usleep(static_cast<useconds_t>(3000 + round * 1700));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::vector<uint8_t> bytes;
        if (ReadFile(path, &bytes, 1 << 20, &error) == ReadStatus::Missing)
            continue;  // killed before the first save
        auto decoded = DecodePlayerData(bytes);
        EXPECT_TRUE(decoded.ok()) << "round " << round << ": " << decoded.error().Describe();
    }
    fs::remove_all(dir);
}
