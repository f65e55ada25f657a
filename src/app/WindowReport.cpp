#include "app/WindowReport.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "app/WindowRunner.h"
#include "audio/GameSounds.h"

namespace gb {

namespace {

constexpr double kSettleSeconds = 1.5;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - ProcessStart())
        .count();
}

// Processor time of every thread of the process (the renderer's included), in seconds.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

}  // namespace

WindowReport::WindowReport() {
    startup_ = std::getenv("GYREBOUND_STARTUP_REPORT") != nullptr;
    if (const char* idle = std::getenv("GYREBOUND_IDLE_REPORT")) {
        if (std::sscanf(idle, "%d %lf", &idleScene_, &idleSeconds_) != 2 || idleSeconds_ <= 0)
            idleScene_ = -1;
        if (idleScene_ >= 0) startup_ = true;
    }
}

bool WindowReport::AfterFrame(Game& game, const std::string& rendererName, bool presented) {
    if (!startup_) return false;
    if (!reported_) {
        if (game.engine().activeScene() != 2 || !presented) return false;
        std::printf("startup: %.1f ms to the first title frame (%s renderer)\n", Now() * 1000,
                    rendererName.c_str());
        std::fflush(stdout);
        reported_ = true;
    }
    // Runs on until the sounds are made, so that a measured peak of memory holds them.
    if (!GameSounds().Ready()) return false;
    if (idleScene_ < 0) return true;
    if (settleUntil_ == 0) {
        if (idleScene_ != game.engine().activeScene()) game.engine().LoadScene(idleScene_);
        settleUntil_ = Now() + kSettleSeconds;
        return false;
    }
    if (measureUntil_ == 0) {
        if (Now() < settleUntil_) return false;
        measureUntil_ = Now() + idleSeconds_;
        cpuStart_ = CpuSeconds();
        wallStart_ = Now();
        return false;
    }
    ++frames_;
    if (presented) ++presented_;
    if (Now() < measureUntil_) return false;
    double share = (CpuSeconds() - cpuStart_) / (Now() - wallStart_);
    std::printf("idle: scene %d: %.1f %% of one core (%d of %d frames drawn, %s renderer)\n",
                idleScene_, share * 100, presented_, frames_, rendererName.c_str());
    std::fflush(stdout);
    return true;
}

}  // namespace gb
