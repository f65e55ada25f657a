#pragma once
// The round manager of every play scene: sets the round up, creates the paddle assembly with its
// resting ball, keeps the round's counters, reacts to lost balls, decides game over and level
// completion, and shows the round's texts. Reached through `instance`. The power-up effects are
// in GMPowerUps.cpp.

#include <array>
#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class Label;
class Level;
class Rigidbody;

class GM : public Single<GM> {
public:
    static constexpr int kBallSlots = 16;

    float score = 0;
    int32_t paddlesLeft = 0;
    float resetDelay = 0;  ///< seconds from a lost paddle to the next assembly; 1 once started
    Ref<Label> scoreText, highScoreText, UIScore, cmHighScore, cmGOScoreText, cmGOText, ArcOldScore,
        ArcFinalScore, BatteriesText, LifeTimerText;
    Ref<Object> gameOver, levelComplete;
    Ref<Object> cleared1, cleared2, cleared3, cleared1_2, cleared2_2, cleared3_2;
    Ref<Object> UIPaddle1, UIPaddle2, UIPaddle3;
    Ref<Object> heart1, heart2, heart3;
    Template paddle, ball;
    /// Shown flags of the two templates: a hidden template makes hidden copies.
    bool paddleShown = true, ballShown = true;
    Template deathParticles, winParticles, fingerParticles;
    Ref<Object> cloneFingerParticles;
    Template scoreSpawnItem2, scoreSpawnItem3, scoreSpawnItem4;
    Ref<Object> scoreUpclone;
    Ref<Object> paddleFlash1, paddleFlash2, paddleFlash3;
    bool deadBall = false;
    bool isLifeLost = false;
    int32_t bricksLeft = 0;
    int32_t sceneIndex = 0;
    float speedTimer = 0;
    Ref<Object> clonePaddle;
    int32_t arcadeScoreUp = 0;
    bool ballInPlay = false;
    bool scoreTallied = false;
    int32_t lightRingsLit = 0;
    int32_t badRingsHit = 0;
    float flashtime = 0;
    std::array<Ref<Object>, kBallSlots> cloneBall;
    Ref<Object> cloneDeathParticles, cloneWinParticles;
    int32_t scoreItemIndex = 0;
    Vec3 spawnLocation;
    int32_t ballCount = 0;
    bool releaseBall = false;

    // Power-up effects: the fields the power-up code works with.
    Template paddleExtentions;
    Ref<Object> clonePaddleEx;
    float PUDuration2 = 10, PUTimer2 = 0;
    bool PUActive2 = false;
    Template normalPaddleEx;
    Ref<Object> cloneNormalP;
    float PUDuration3 = 6, PUTimer3 = 0;
    bool PUActive3 = false;
    float PUDuration4 = 10, PUTimer4 = 0;
    bool PUActive4 = false;
    float PSpeedIncrease = 0;
    float PUDuration5 = 6, PUTimer5 = 0;
    bool PUActive5 = false;
    Ref<Object> blockerRing;
    Vec3 ballLocation;
    Ref<Rigidbody> rb;
    Vec3 ballVelocity;
    bool spawnBallFound = false;
    int32_t ballsPlaced = 0;
    bool magnetOn = false;
    float PUTimer8 = 0;
    bool PUActive8 = false;
    Template shotSpawn;
    std::array<Ref<Object>, 4> cloneShotSpawn;
    Template shot;
    float PUTimer9 = 0;
    bool PUActive9 = false;
    float shotTimer = 0;
    int32_t shotsFired = 0;

    GB_INSPECT(GM, score, paddlesLeft, resetDelay, paddleShown, ballShown, cloneFingerParticles,
               deadBall, isLifeLost, bricksLeft, sceneIndex, speedTimer, clonePaddle, arcadeScoreUp,
               ballInPlay, scoreTallied, lightRingsLit, badRingsHit, flashtime, cloneBall,
               scoreItemIndex, spawnLocation, ballCount, releaseBall, PUDuration2, PUTimer2,
               PUActive2, PUDuration3, PUTimer3, PUActive3, PUDuration4, PUTimer4, PUActive4,
               PSpeedIncrease, PUDuration5, PUTimer5, PUActive5, spawnBallFound, ballsPlaced,
               magnetOn, PUTimer8, PUActive8, PUTimer9, PUActive9, shotTimer, shotsFired)

    /// Registers as `instance`.
    void Awake() override;
    /// First frame, once every scene object is awake: sets the round up, hides the game-over panel.
    void Start() override;
    void Update() override;

    /// Round set-up: counters, texts, the first paddle assembly with its resting ball.
    void Setup();
    /// A new paddle assembly with a resting ball; clears the block 0.1 s later.
    void SetupPaddle();
    /// Clears deadBall and isLifeLost.
    void PartOfResetting();
    /// A ball was lost: may cost the paddle, and with the last paddle ends the round.
    void LoseLife();
    /// Loss burst at `position`, removed one second later.
    void DeathParticles(Vec3 position);
    /// One point (Chill and Challenge).
    void ScoreUp();
    /// Adds arcadeScoreUp to the score.
    void ArcScoreUp();
    /// One ring broken; the last one wins an arcade level.
    void DestroyBrick();
    /// A light ring was lit; all lit wins the level.
    void CheckLightRings();
    /// Reload the scene (saving the timers first in an arcade level).
    void Reset();
    /// Reload the scene.
    void Retry();
    /// Restart a Challenge round in place.
    void ResetCM();
    /// Replace the paddle assembly after the player reset the Chill or Challenge score.
    void ScoreReset();
    /// Applies power-up `kind` (2..9); other kinds do nothing.
    void powerUp(int32_t kind);

    // Steps run by name.
    void CheckGameOver();
    void LevelComplete();
    void ScoreSpawn();

    /// An arcade level: a build index above the player record's arcadeStartLevel.
    bool IsArcade() const;
    /// The level of this scene in an arcade level (by build index), else LevelData's current one.
    const Level* CurrentLevel() const;

private:
    void SpawnAssembly();
    void SpawnShotPoints();
    void SpawnExtensions();
    void UpdateHearts();
    void ShowLevelHighScore();
    void WinLevel();
    void HidePaddleIcons();
    void EndTimedPowerUps();
    void RemoveAssembly();
    void MultiBall();
    /// The power-up timers of the frame step (arcade levels only).
    void UpdatePowerUps();
};

}  // namespace gb
