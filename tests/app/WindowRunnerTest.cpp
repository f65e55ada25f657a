// The window front end without a display, and the pace of its frame loop.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/FramePacer.h"
#include "app/WindowRunner.h"

namespace gb {
namespace {

// Without a display SDL falls back to drivers that draw nowhere: the game then ran unseen
// for ever at several cores. It refuses them, says why and exits with a failure.
TEST(WindowRunner, RefusesVideoDriversThatShowNothing) {
    std::string dir = (std::filesystem::temp_directory_path() / "gb-window-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(dir.data()));
    for (const char* driver : {"dummy", "offscreen"}) {
        SCOPED_TRACE(driver);
        ::setenv("SDL_VIDEODRIVER", driver, 1);
        Options o;
        o.dataDir = dir;
        ::testing::internal::CaptureStderr();
        const int code = RunWindow(o);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(code, 0);
        EXPECT_NE(said.find(std::string("\"") + driver + "\""), std::string::npos) << said;
        EXPECT_NE(said.find("gyrebound sim"), std::string::npos) << said;
    }
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // as the test environment sets it
    std::filesystem::remove_all(dir);
}

// Presenting may return at once although vsync was asked for (a virtual X server does): the
// timer then holds the loop to the target rate, while a display that really waits is never
// slowed further.
TEST(FramePacer, HoldsTheLoopToTheTargetRate) {
    const struct {
        double spent;
        int fps;
        bool vsync;
        double sleepAtLeast, sleepAtMost;
    } cases[] = {
        {0.001, 60, false, 0.0156, 0.0157},  // no vsync: the rest of the frame
        {0.001, 60, true, 0.013, 0.0157},    // vsync that did not wait: nearly the same
        {0.0166, 60, true, 0, 0},            // vsync that waited for a 60 Hz display
        {0.0083, 60, true, 0.005, 0.0084},   // a 120 Hz display: held to 60
        {0.030, 60, false, 0, 0},            // a slow frame: no sleep
        {0.001, 0, false, 0.0156, 0.0157},   // no target: 60
        {0.001, 30, false, 0.032, 0.0324},
    };
    for (const auto& c : cases) {
        const double sleep = FramePacer::SleepFor(c.spent, c.fps, c.vsync);
        EXPECT_GE(sleep, c.sleepAtLeast) << c.spent << " " << c.fps << " " << c.vsync;
        EXPECT_LE(sleep, c.sleepAtMost) << c.spent << " " << c.fps << " " << c.vsync;
    }
}

}  // namespace
}  // namespace gb
