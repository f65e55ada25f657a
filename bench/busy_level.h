#pragma once
// Level 10-18, the busiest level (52 rings), in play as the game runs it
// headless: the round started, the ball launched and split by multi-ball power-ups. Every start
// is the same: a fresh game on the same seed, save folder and wall clock, so a benchmark of it
// measures the code and not where a run happened to go.

#include <filesystem>
#include <memory>

#include "app/Game.h"
#include "platform/core/WallClock.h"

namespace gb {

class BusyLevel {
public:
    static constexpr int kScene = 6 + 9 * 20 + 18;
    static constexpr float kFrame = 1.0f / 60;

    /// The game at 1080 x 1920 with its data in a fresh temporary folder, in play.
    BusyLevel();
    ~BusyLevel();
    BusyLevel(const BusyLevel&) = delete;
    BusyLevel& operator=(const BusyLevel&) = delete;

    /// Starts again from nothing and plays to the same moment: the balls in flight.
    void Restart();
    Game& game() { return *game_; }
    int Balls() const;
    int Bodies() const;

private:
    ManualClock clock_;
    std::filesystem::path dir_;
    std::unique_ptr<Game> game_;
};

}  // namespace gb
