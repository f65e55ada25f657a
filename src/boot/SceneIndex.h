#pragma once
// Build indices of the game's scenes.

namespace gb::scene {

constexpr int kBoot = 0;
constexpr int kSetup = 1;
constexpr int kTitle = 2;
constexpr int kChill = 3;
constexpr int kChallenge = 4;
constexpr int kArcadeChoice = 6;
constexpr int kFirstLevel = 7;
constexpr int kLastLevel = 206;

/// Build index of arcade area `area`, level `level` (both from 1).
constexpr int LevelScene(int area, int level) {
    return 6 + (area - 1) * 20 + level;
}
constexpr bool IsLevelScene(int index) {
    return index >= kFirstLevel && index <= kLastLevel;
}

}  // namespace gb::scene
