#pragma once
// The player save record: the saved part of the player's state, member for member as the save
// file "/PlayerInfo13.dat" holds it (an MS-NRBF stream of one "PlayerData").

#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace gb {

struct PlayerData {
    static constexpr int kPanels = 20;  ///< instruction panel flags
    static constexpr int kAreas = 200;  ///< rows of the per-area arrays (10 in use)
    static constexpr int kLevels = 20;  ///< levels per area

    // Fields in file order. A default record is all zeros and false, like a fresh object of the
    // file's class; FirstRun() gives a first start's values.
    int32_t coins = 0;
    std::array<bool, kPanels> instPanelsActive{};
    float soundSetting = 0;
    float musicSetting = 0;
    int32_t slowBalls = 0;
    int32_t bigPaddles = 0;
    int32_t blockRings = 0;
    int32_t extraBalls = 0;
    int32_t magnets = 0;
    int32_t paddleShots = 0;
    float zenSliderPosition = 0;
    float zenScore = 0;
    float cmScore = 0;
    std::array<std::array<float, kLevels>, kAreas> ArcScores{};            ///< [area, level]
    std::array<std::array<int32_t, kLevels>, kAreas> ArcCompletionRank{};  ///< [area, level]
    std::array<bool, kAreas> AreaUnlocked{};
    bool policyAgreed = false;
    bool termsAgreed = false;
    bool uninstallLostProgressCheck = false;

    /// A first start: 50 batteries, volumes 7, slider 1, every instruction panel pending except
    /// element 0, area 1 open, everything else zero or false.
    static PlayerData FirstRun();

    /// Compares values, not bits (so -0 equals 0 and NaN equals nothing).
    bool operator==(const PlayerData&) const = default;
};

/// Every field by name; the rank-2 arrays as 200 rows of 20.
void to_json(nlohmann::json& j, const PlayerData& data);

}  // namespace gb
