/*
 * Runs a round from first spawn to win or game over, with sceneIndex choosing the rules for Chill,
 * Challenge or arcade. Start calls Setup, which builds the paddle assembly and resets the
 * counters. A lost ball enters through LoseLife, which tears the assembly down, then schedules
 * SetupPaddle if paddles remain or lets CheckGameOver end the round. In arcade, DestroyBrick and
 * CheckLightRings lead to WinLevel, and LevelComplete follows after a delay. The extensions and
 * shot points are made under clonePaddle, so SpawnAssembly has to run before them.
 */
#include "play/GM.h"

#include "arcade/ArcadeSpecificMenuItems.h"
#include "arcade/LevelData.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "boot/SceneIndex.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextFormat.h"
#include "play/CMSpecificMenues.h"
#include "play/SceneRefs.h"
#include "state/LifeTimerRewards.h"
#include "state/TimerDataManager.h"
#include "ui/UIManager.h"

namespace gb {

namespace {
// On the top paddle's axis, just clear of its face (217 from the pivot; the ball's radius is 7).
constexpr Vec3 kRestingBall{484.5f, 476.5f, 0};
constexpr Vec3 kFingerHint{484.5f, -20, 5};
constexpr Vec3 kArenaCentre{484.5f, 267.5f, 0};
// SpawnShotPoints reads this with the slot number of cloneShotSpawn, so it needs a point for every
// slot there.
constexpr Vec3 kShotPoints[4] = {{457, 481, 0}, {512, 481, 0}, {512, 56, 0}, {457, 56, 0}};
constexpr int kResetBreakValue = 500;

float SavedZenScore() {
    return DataManager::data ? DataManager::data->zenScore : 0;
}
float SavedCmScore() {
    return DataManager::data ? DataManager::data->cmScore : 0;
}
}  // namespace

void GM::Awake() {
    // Set before the instance is claimed, so code that reaches this object through `instance` can
    // already rely on IsArcade.
    sceneIndex = engine().activeScene();
    ClaimInstance();
}

void GM::Start() {
    // A duplicate that did not become the instance must not spawn a second paddle and ball.
    if (instance.get() != this) return;
    Setup();
    resetDelay = 1;
    Show(gameOver, false);
}

bool GM::IsArcade() const {
    // The comparison is strict: the start level's own scene does not count as arcade, and the
    // first arcade scene is the one after it.
    return sceneIndex > ArcadeStartLevel();
}

// Finds the level data for this scene, or null when there is no LevelData or the scene lies
// outside the list, so callers must check the result.
const Level* GM::CurrentLevel() const {
    if (!LevelData::instance) return nullptr;
    auto& list = LevelData::instance->LevelList;
    if (IsArcade()) {
        // The first arcade scene, one above the start level, gives index 0.
        const int index = sceneIndex - ArcadeStartLevel() - 1;
        if (index >= 0 && index < static_cast<int>(list.size()))
            return &list[static_cast<size_t>(index)];
        return nullptr;
    }
    return LevelData::instance->currentLevel;
}

// Prepares a whole new round, including score, paddles and goals. SetupPaddle is the smaller
// version used between lives, which leaves those counts alone.
void GM::Setup() {
    if (ArcadeSpecificMenuItems::instance)
        Show(ArcadeSpecificMenuItems::instance->speedSliderContainer, true);
    paddleShown = true;
    ballCount = 1;
    SpawnAssembly();
    // Slot 0 holds the ball SpawnAssembly has just made, so clearing the extra balls starts at 1.
    for (int i = 1; i < kBallSlots; ++i) RemoveRef(cloneBall[static_cast<size_t>(i)]);
    SpawnShotPoints();
    paddleShown = true;
    Show(blockerRing, false);
    SpawnExtensions();
    PSpeedIncrease = 0;

    // Chill carries on from its saved score; the other modes start at zero.
    if (sceneIndex == scene::kChill) {
        score = SavedZenScore();
        SetLabelText(UIScore, FormatFloat(score));
    } else {
        score = 0;
    }
    if (sceneIndex == scene::kChallenge) {
        SetLabelText(UIScore, FormatFloat(SavedCmScore()));
        SetLabelText(highScoreText, ScoreLine("High Score:", SavedCmScore()));
        Show(UIPaddle1, false);
        Show(UIPaddle2, false);
        Show(UIPaddle3, true);
    }
    // This has to match the icons: arcade shows three, Challenge just UIPaddle3, which is the last
    // one HidePaddleIcons takes away.
    paddlesLeft = IsArcade() ? 3 : 1;
    SetLabelText(scoreText, ScoreLine("Score:", score));

    scoreTallied = false;
    isLifeLost = false;
    arcadeScoreUp = kResetBreakValue;
    lightRingsLit = 0;
    const Level* level = CurrentLevel();
    // Without level data the goals fall back to 0.
    badRingsHit = level ? level->badRings : 0;
    if (IsArcade()) {
        bricksLeft = level ? level->rings : 0;
        ShowLevelHighScore();
        Show(UIPaddle1, true);
        Show(UIPaddle2, true);
        Show(UIPaddle3, true);
    }

    if (LifeTimerRewards::instance)
        SetLabelText(LifeTimerText, LifeTimerRewards::instance->timerString);
    UpdateHearts();
    flashtime = 0;
    if (DataManager::data) SetLabelText(BatteriesText, FormatInt(DataManager::data->coins));
}

// Makes the paddle, the first ball and the finger hint. The shown flags are applied as the copies
// are made, so a caller that needs them visible sets the flags first or shows them afterwards.
void GM::SpawnAssembly() {
    Engine& e = engine();
    clonePaddle = SpawnCopy(e, paddle, object()->Position());
    Show(clonePaddle, paddleShown);
    // The ball is placed under the assembly as it is made, so its first frame already sees
    // itself resting (no trail).
    cloneBall[0] = SpawnCopy(e, ball, kRestingBall, clonePaddle.get());
    Show(cloneBall[0], ballShown);
    cloneFingerParticles = SpawnCopy(e, fingerParticles, kFingerHint);
}

void GM::SpawnShotPoints() {
    for (size_t i = 0; i < cloneShotSpawn.size(); ++i) {
        // The old point is removed before its slot is overwritten, so this can run again for each
        // new paddle without leaving copies behind.
        RemoveRef(cloneShotSpawn[i]);
        cloneShotSpawn[i] = SpawnCopy(engine(), shotSpawn, kShotPoints[i], clonePaddle.get());
    }
}

// A new paddle starts with its normal pieces shown and the wide ones hidden.
void GM::SpawnExtensions() {
    clonePaddleEx = SpawnCopy(engine(), paddleExtentions, kArenaCentre, clonePaddle.get());
    Show(clonePaddleEx, false);
    cloneNormalP = SpawnCopy(engine(), normalPaddleEx, kArenaCentre, clonePaddle.get());
    Show(cloneNormalP, true);
}

// Builds a new paddle and ball after a lost life or a restart without a scene load. Score,
// paddlesLeft and bricksLeft keep their values.
void GM::SetupPaddle() {
    SpawnAssembly();
    for (int i = 1; i < kBallSlots; ++i) RemoveRef(cloneBall[static_cast<size_t>(i)]);
    ballCount = 1;
    if (IsArcade()) Show(blockerRing, false);
    SpawnExtensions();
    SpawnShotPoints();
    PSpeedIncrease = 0;
    ballShown = true;
    paddleShown = true;
    // SpawnAssembly used the flags as they stood before this call, and CheckGameOver sets
    // paddleShown to false, so the new copies may have been made hidden and are shown here.
    Show(cloneBall[0], true);
    Show(clonePaddle, true);
    // deadBall and isLifeLost stay set for another 0.1 seconds, until the new assembly is in
    // place.
    GB_INVOKE(PartOfResetting, 0.1f);
    arcadeScoreUp = kResetBreakValue;
}

void GM::PartOfResetting() {
    deadBall = false;
    isLifeLost = false;
}

void GM::RemoveAssembly() {
    RemoveRef(clonePaddle);
    RemoveRef(clonePaddleEx);
    RemoveRef(cloneNormalP);
}

// The tests add up, so the icons always agree with the count: with one paddle left, the first two
// are hidden and the third stays.
void GM::HidePaddleIcons() {
    if (paddlesLeft <= 2) Show(UIPaddle1, false);
    if (paddlesLeft <= 1) Show(UIPaddle2, false);
    if (paddlesLeft <= 0) Show(UIPaddle3, false);
}

void GM::EndTimedPowerUps() {
    // The flags are cleared even when there is no UIManager to end the effects on screen.
    PUActive2 = PUActive3 = PUActive4 = PUActive5 = false;
    if (UIManager* ui = UIManager::instance.get()) {
        ui->PU2End();
        ui->PU3End();
        ui->PU4End();
        ui->PU5End();
    }
}

// Called once for each lost ball. Outside arcade every loss ends the current paddle; in arcade
// only the last ball in play does.
void GM::LoseLife() {
    if (!IsArcade()) {
        // Chill saves instead of spending a paddle, so paddlesLeft stays at 1, CheckGameOver
        // returns at once and a new paddle always follows. Challenge goes from 1 to 0 and ends on
        // its first loss.
        if (sceneIndex == scene::kChill) {
            if (DataManager::data) DataManager::data->Save();
        } else {
            --paddlesLeft;
        }
        HidePaddleIcons();
        deadBall = true;
        RemoveAssembly();
        isLifeLost = true;
        ballInPlay = false;
        CheckGameOver();
        if (paddlesLeft >= 1) GB_INVOKE(SetupPaddle, resetDelay);
        return;
    }
    --ballCount;
    // With three balls in play, the first two losses just lower the count to 2 and then 1; the
    // third goes on to cost a paddle.
    if (ballCount >= 1) return;
    deadBall = true;
    --paddlesLeft;
    RemoveAssembly();
    EndTimedPowerUps();
    ballInPlay = false;
    if (paddlesLeft <= 2) {
        HidePaddleIcons();
        // Each remaining count has its own flash: going from 3 paddles to 2 hides the first icon
        // and shows paddleFlash1.
        if (paddlesLeft == 2) Show(paddleFlash1, true);
        if (paddlesLeft == 1) Show(paddleFlash2, true);
        if (paddlesLeft == 0) Show(paddleFlash3, true);
    }
    isLifeLost = true;
    flashtime = 0;
    // Arcade waits a second before the check, while the other modes check at once. With paddles
    // left the check does nothing and SetupPaddle carries the round on.
    GB_INVOKE(CheckGameOver, 1.0f);
    if (paddlesLeft >= 1) GB_INVOKE(SetupPaddle, resetDelay);
    PUActive8 = PUActive9 = magnetOn = false;
    if (UIManager::instance) Show(UIManager::instance->powerUpButtonTemp, true);
}

// Ends the round once no paddles are left, and otherwise returns without effect. Chill does not
// get past the first line, because its paddle count is not lowered.
void GM::CheckGameOver() {
    if (paddlesLeft > 0) return;
    SoundManager* sound = SoundManager::instance.get();
    if (sceneIndex == scene::kChallenge) {
        Show(gameOver, true);
        SetLabelText(cmGOScoreText, ScoreLine("Score:", score));
        CMSpecificMenues* extras = CMSpecificMenues::instance.get();
        // The drop is drawn before the sound is chosen, because a won item earns the winning sound
        // even without a new high score.
        if (extras && CMSpecificMenues::DropsAvailable()) extras->CMItemDrop();
        const bool itemWon = extras && extras->itemWon;
        // A score equal to the old best is not a record and takes the game-over branch.
        if (DataManager::data && score > DataManager::data->cmScore) {
            SetLabelText(cmGOText, Localize("New High Score!!"));
            DataManager::data->cmScore = score;
            SetLabelText(highScoreText, ScoreLine("High Score:", score));
            DataManager::data->Save();
            SetLabelText(UIScore, FormatFloat(score));
            if (sound) sound->GameWinSound();
        } else {
            if (sound) itemWon ? sound->GameWinSound() : sound->GameLoseSound();
            SetLabelText(highScoreText, ScoreLine("High Score:", SavedCmScore()));
            SetLabelText(cmGOText, Localize("GAME OVER"));
        }
        if (MusicManager::instance) MusicManager::instance->tempFadeTimer = 0;
        SetLabelText(cmHighScore, ScoreLine("High Score:", SavedCmScore()));
    } else if (IsArcade()) {
        Show(gameOver, true);
        if (ArcadeSpecificMenuItems::instance)
            ArcadeSpecificMenuItems::instance->RetryButtonsDeactivate();
        if (TimerDataManager* timers = TimerDataManager::instance.get();
            timers && timers->lives > 2) {
            timers->roundEnded = false;
            timers->ResetLifeTimer();
            timers->SaveTimers();
        }
        const Level* level = CurrentLevel();
        // On a lights level the remaining count becomes the rings still unlit: 10 wanted with 7
        // lit leaves 3.
        if (level && level->LightsGoal()) bricksLeft = level->lightRings - lightRingsLit;
        if (sound) sound->GameLoseSound();
        if (MusicManager::instance) MusicManager::instance->tempFadeTimer = 0;
    }
    paddleShown = false;
    // Stops scaled time, so movement based on deltaTime stands still behind the game-over panel.
    Time::timeScale = 0;
}

void GM::DeathParticles(Vec3 position) {
    cloneDeathParticles = SpawnCopy(engine(), deathParticles, position);
    // The timer keeps its own reference, because cloneDeathParticles is overwritten if another
    // ball dies within the second; each burst is then removed by its own timer.
    Ref<Object> burst = cloneDeathParticles;
    Invoke("RemoveDeathParticles", 1.0f, [burst] { RemoveRef(burst); });
}

void GM::ScoreUp() {
    score += 1;
    SetLabelText(scoreText, ScoreLine("Score:", score));
    if (sceneIndex == scene::kChill) {
        // The running total goes into the data on every point, but it is saved when the ball is
        // lost.
        if (DataManager::data) DataManager::data->zenScore = score;
        SetLabelText(UIScore, FormatFloat(score));
    }
}

void GM::ArcScoreUp() {
    // Adds the current value of a break, which Setup and SetupPaddle put back to 500.
    score += static_cast<float>(arcadeScoreUp);
    SetLabelText(scoreText, ScoreLine("Score:", score));
}

void GM::DestroyBrick() {
    --bricksLeft;
    // Outside arcade the count can fall freely without ending the round.
    if (bricksLeft >= 1 || !IsArcade()) return;
    WinLevel();
}

void GM::WinLevel() {
    for (auto& slot : cloneBall) {
        Object* b = slot.get();
        if (!b) continue;
        cloneWinParticles = SpawnCopy(engine(), winParticles, b->Position());
        b->Remove();
        Ref<Object> burst = cloneWinParticles;
        Invoke("RemoveWinParticles", 1.0f, [burst] { RemoveRef(burst); });
    }
    if (TimerDataManager::instance) TimerDataManager::instance->roundEnded = false;
    GB_INVOKE(LevelComplete, 3.5f);
}

// Wins the level once enough rings are lit. The bricks no longer matter then, so bricksLeft is
// zeroed and WinLevel is called directly rather than through DestroyBrick.
void GM::CheckLightRings() {
    const Level* level = CurrentLevel();
    if (!level || lightRingsLit < level->lightRings) return;
    bricksLeft = 0;
    if (SoundManager::instance) SoundManager::instance->BreakHit();
    ScoreSpawn();
    WinLevel();
}

void GM::ScoreSpawn() {
    const Level* level = CurrentLevel();
    if (!level) return;
    const Vec3 p = object()->Position();
    spawnLocation = Vec3(p.x, p.y, -4);
    for (int i = 0; i < level->winPointsSpawn; ++i) {
        // The draw is 0 to 99: 0 to 54 gives scoreSpawnItem2 (55 in 100), 55 to 84 gives
        // scoreSpawnItem3 (30), and the remaining 15 give scoreSpawnItem4.
        scoreItemIndex = engine().random().Range(0, 100);
        const Template& t = scoreItemIndex < 55   ? scoreSpawnItem2
                            : scoreItemIndex < 85 ? scoreSpawnItem3
                                                  : scoreSpawnItem4;
        scoreUpclone = SpawnCopy(engine(), t, spawnLocation);
    }
}

void GM::LevelComplete() {
    Show(levelComplete, true);
    // The old score has to be written before the next line multiplies it.
    SetLabelText(ArcOldScore, FormatFloat(score));
    // Unused paddles raise the score: 3 left doubles it, 2 give 1.5 times and 1 leaves it
    // unchanged, so 10000 with 3 left becomes 20000.
    score *= 0.5f + 0.5f * static_cast<float>(paddlesLeft);
    SetLabelText(ArcFinalScore, FormatFloat(score));
    SetLabelText(scoreText, ScoreLine("Score:", score));
    ShowLevelHighScore();
    scoreTallied = true;
    RemoveAssembly();
    EndTimedPowerUps();
}

void GM::ShowLevelHighScore() {
    const Level* level = CurrentLevel();
    if (!level || !DataManager::data) return;
    // Area and level numbers count from 1 and the score table from 0, so area 1, level 20 reads
    // ArcScores[0][19]. Numbers outside the table leave the text as it is.
    const int area = level->areaIndex - 1, lvl = level->levelIndex - 1;
    if (area < 0 || area >= DataManager::kAreaSlots || lvl < 0 || lvl >= DataManager::kLevelSlots)
        return;
    const float best =
        DataManager::data->ArcScores[static_cast<size_t>(area)][static_cast<size_t>(lvl)];
    SetLabelText(highScoreText, ScoreLine("High Score:", best));
}

// Hearts go out from the first to the third: 2 lives show heart2 and heart3, 1 life only heart3. A
// count outside 1 to 3, or no timer manager, shows none.
void GM::UpdateHearts() {
    const int lives = TimerDataManager::instance ? TimerDataManager::instance->lives : 0;
    Show(heart1, lives == 3);
    Show(heart2, lives == 3 || lives == 2);
    Show(heart3, lives >= 1 && lives <= 3);
}

// Throws away the current paddle, ball and finger hint and schedules new ones with no delay. The
// score and paddlesLeft are not changed.
void GM::ScoreReset() {
    deadBall = true;
    RemoveRef(clonePaddle);
    RemoveRef(cloneBall[0]);
    RemoveRef(clonePaddleEx);
    RemoveRef(cloneNormalP);
    RemoveRef(cloneFingerParticles);
    ballInPlay = false;
    isLifeLost = true;
    GB_INVOKE(SetupPaddle, 0.0f);
}

void GM::Retry() {
    if (SoundManager::instance) SoundManager::instance->ButtonClick();
    paddleShown = true;
    arcadeScoreUp = kResetBreakValue;
    scoreTallied = false;
    // Loading the active scene again starts the round afresh instead of undoing its state piece by
    // piece.
    engine().LoadScene(engine().activeScene());
}

void GM::Reset() {
    if (SoundManager::instance) SoundManager::instance->ButtonClick();
    if (!IsArcade())
        Show(levelComplete, false);
    else if (TimerDataManager::instance)
        TimerDataManager::instance->SaveTimers();
    paddleShown = true;
    arcadeScoreUp = kResetBreakValue;
    scoreTallied = false;
    engine().LoadScene(engine().activeScene());
}

// Restarts Challenge without loading the scene, so what the last round changed is reset by hand:
// the score, the single paddle, and its icon, which was hidden when the count reached 0.
void GM::ResetCM() {
    if (SoundManager::instance) SoundManager::instance->ButtonClick();
    Show(gameOver, false);
    paddleShown = true;
    score = 0;
    paddlesLeft = 1;
    if (DataManager::data) SetLabelText(BatteriesText, FormatInt(DataManager::data->coins));
    SetLabelText(scoreText, ScoreLine("Score:", score));
    SetLabelText(highScoreText, ScoreLine("High Score:", SavedCmScore()));
    Show(UIPaddle3, true);
    SetupPaddle();
}

void GM::Update() {
    if (LifeTimerRewards::instance)
        SetLabelText(LifeTimerText, LifeTimerRewards::instance->timerString);
    UpdateHearts();
    // The timer text and hearts are refreshed in every mode; the high score, flash and speed
    // timers and power-ups below run in arcade only.
    if (!IsArcade()) return;
    ShowLevelHighScore();
    flashtime += Time::deltaTime;
    speedTimer += Time::deltaTime;
    UpdatePowerUps();
}

}  // namespace gb
