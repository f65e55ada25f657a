#pragma once
// Level 10-18, the busiest level (52 rings in turning bands), in play as the game runs it
// headless: the round started, the ball launched and split by multi-ball power-ups.

#include <filesystem>

#include "app/Game.h"

namespace gb {

struct BusyLevel {
    static constexpr int kScene = 6 + 9 * 20 + 18;
    static constexpr float kFrame = 1.0f / 60;

    Game game;
    std::filesystem::path dir;

    /// The game at 1080 x 1920 with its data in a fresh temporary folder.
    BusyLevel();
    ~BusyLevel();
    /// Loads the level again and plays it until its balls are in flight.
    void Restart();
    int Balls() const;
};

}  // namespace gb
