#pragma once
// The level result manager of a level scene: selects the current level at creation, shows its
// title and goal, and once the round manager has tallied the final score turns it into stars,
// the best score, batteries for new stars, area completion and the first-clear prize.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class Label;

class LevelManager : public Behaviour {
public:
    Ref<Label> PanelHighScoreText;
    Ref<Label> BatteriesEarnedText;
    Ref<Label> levelText;
    Ref<Label> levelTypeText;
    Ref<Object> BatteriesEarned;     ///< shown only when new stars were earned
    Ref<Object> highScoreLC;         ///< new-best-score marker
    bool clearedIndicated1 = false;  ///< the win sound has been played
    bool clearedIndicated2 = false;  ///< the result has been evaluated
    bool areaCompleteCheck = false;
    int32_t numBatsEarned = 0;
    int32_t oldStarRank = 0;
    int32_t newStarRank = 0;

    GB_INSPECT(LevelManager, clearedIndicated1, clearedIndicated2, areaCompleteCheck, numBatsEarned,
               oldStarRank, newStarRank)

    /// Selects LevelData's currentLevel from the active scene.
    void Awake() override;
    /// Title, goal and the level's stars before this round.
    void Start() override;
    /// The result evaluation, once per round after the score is tallied.
    void Update() override;

    /// Show a star (both markers) and play the star sound; scheduled by name.
    void SetClearedOne();
    void SetClearedTwo();
    void SetClearedThree();
    /// On level 20: area completion, and the unlock timer for the areas after the next.
    void CheckUnlockArea();
    /// The level's item prize, on a clear of a level that had no star.
    void CheckBonusItemReward();

private:
    void Evaluate();
};

}  // namespace gb
