#pragma once
// Measurements the window makes for scripts/bench, chosen by environment variables:
// GYREBOUND_STARTUP_REPORT=1 prints the time from process start to the first drawn title frame
// and stops once the sounds are made; GYREBOUND_IDLE_REPORT="SCENE SECONDS" then loads that
// scene, lets it settle and prints the share of one core the game used over that many seconds.

#include <string>

namespace gb {

class Game;

class WindowReport {
public:
    /// Reads the environment; with neither variable set the report does nothing.
    WindowReport();

    /// Call after each frame; `presented` says whether it was drawn. True when the window
    /// should close because the report is complete.
    bool AfterFrame(Game& game, const std::string& rendererName, bool presented);

private:
    bool startup_ = false, reported_ = false;
    int idleScene_ = -1;
    double idleSeconds_ = 0;
    double settleUntil_ = 0, measureUntil_ = 0, cpuStart_ = 0, wallStart_ = 0;
    int frames_ = 0, presented_ = 0;
};

}  // namespace gb
