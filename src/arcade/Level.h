#pragma once
// One arcade level's catalogue entry: goal, ring counts, paddle limits, star scores, prize and
// instruction panel. Made only by the catalogue and never changed afterwards.

#include <cstdint>

#include <nlohmann/json.hpp>

namespace gb {

class Level {
public:
    int32_t areaIndex = 0;   ///< 1..10
    int32_t levelIndex = 0;  ///< 1..20 within the area
    int32_t rings = 0;       ///< breakable rings that must go
    int32_t winPointsSpawn = 0;
    int32_t levelType = 0;  ///< bit 1: lights goal; bit 0: limited paddles
    float paddleLimitsX = 0;
    float paddleLimitsY = 0;
    int32_t oneStarScore = 0;
    int32_t twoStarScore = 0;
    int32_t threeStarScore = 0;
    int32_t lightRings = 0;
    int32_t badRings = 0;
    int32_t prizeIndex = 0;  ///< 0 none, 1..6 one item, 7 one of each
    int32_t instIndex = 0;   ///< instruction panel, an index into instPanelsActive

    Level() = default;
    Level(int32_t newAreaIndex, int32_t newLevelIndex, int32_t newRings, int32_t newWinPointsSpawn,
          int32_t newLevelType, float newPaddleLimitsX, float newPaddleLimitsY,
          int32_t newOneStarScore, int32_t newTwoStarScore, int32_t newThreeStarScore,
          int32_t newLightRings, int32_t newBadRings, int32_t newPrizeIndex, int32_t newInstIndex)
        : areaIndex(newAreaIndex),
          levelIndex(newLevelIndex),
          rings(newRings),
          winPointsSpawn(newWinPointsSpawn),
          levelType(newLevelType),
          paddleLimitsX(newPaddleLimitsX),
          paddleLimitsY(newPaddleLimitsY),
          oneStarScore(newOneStarScore),
          twoStarScore(newTwoStarScore),
          threeStarScore(newThreeStarScore),
          lightRings(newLightRings),
          badRings(newBadRings),
          prizeIndex(newPrizeIndex),
          instIndex(newInstIndex) {}

    /// Levels of type 2 and 3 are won by lighting the light rings.
    bool LightsGoal() const { return (levelType & 2) != 0; }
    /// Levels of type 1 and 3 confine the finger to a box below the pivot.
    bool PaddlesLimited() const { return (levelType & 1) != 0; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Level, areaIndex, levelIndex, rings, winPointsSpawn, levelType,
                                   paddleLimitsX, paddleLimitsY, oneStarScore, twoStarScore,
                                   threeStarScore, lightRings, badRings, prizeIndex, instIndex)
};

}  // namespace gb
