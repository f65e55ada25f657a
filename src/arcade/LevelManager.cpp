/*
 * Turns a finished level round into lasting progress. Awake has LevelData set itself up, and Start
 * keeps the stars held before the round in oldStarRank, which the reward steps compare against.
 * Update then polls GM in two stages: the win sound once no bricks are left, and Evaluate once the
 * score is tallied. Evaluate writes rank, best score, stars and coins into DataManager's record,
 * runs the area and prize checks on that result, and saves.
 */
#include "arcade/LevelManager.h"

#include <algorithm>
#include <cmath>

#include "arcade/ArcadeSpecificMenuItems.h"
#include "arcade/LevelData.h"
#include "audio/MusicManager.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextFormat.h"
#include "play/GM.h"
#include "state/DataManager.h"
#include "state/TimerDataManager.h"
#include "ui/ArcadeUIPos.h"
#include "ui/HudAccess.h"

namespace gb {

using namespace hud;

namespace {

const Level* Current() {
    return LevelData::instance ? LevelData::instance->currentLevel : nullptr;
}

/// The level's row and column in the player record, or false for a level outside the record.
bool Slot(const Level* level, int& area, int& index) {
    if (!level) return false;
    // The record counts from 0 and levels from 1, so area 3 level 20 becomes [2][19]. Callers must
    // test the result before indexing, as the outputs are filled in even when out of range.
    area = level->areaIndex - 1;
    index = level->levelIndex - 1;
    return area >= 0 && area < DataManager::kAreaSlots && index >= 0 &&
           index < DataManager::kLevelSlots;
}

void PlayCleared() {
    if (SoundManager::instance) SoundManager::instance->ClearedSound();
}

}  // namespace

void LevelManager::Awake() {
    if (LevelData::instance) LevelData::instance->Setup();
}

void LevelManager::Start() {
    const Level* level = Current();
    if (level) {
        SetText(levelText, Localize("Arcade Level") + " " + FormatInt(level->areaIndex) + "-" +
                               FormatInt(level->levelIndex));
        bool lights = level->levelType == 2 || level->levelType == 3;
        SetKey(levelTypeText, lights ? "Turn the Lights Green" : "Clear the Rings");
    }
    clearedIndicated1 = false;
    clearedIndicated2 = false;
    int area = 0, index = 0;
    // Must be read before Evaluate raises the stored rank, or new stars could not be told from old
    // ones.
    if (DataManager::data && Slot(level, area, index))
        oldStarRank = DataManager::data->ArcCompletionRank[area][index];
    Hide(BatteriesEarned);
    Hide(highScoreLC);
}

void LevelManager::Update() {
    GM* gm = GM::instance.get();
    if (!gm) return;
    if (gm->bricksLeft < 1 && !clearedIndicated1) {
        if (SoundManager::instance) SoundManager::instance->GameWinSound();
        // Restarts the music dip, which MusicManager::Update shapes from this timer over two
        // seconds.
        if (MusicManager::instance) MusicManager::instance->tempFadeTimer = 0;
        clearedIndicated1 = true;
    }
    // Evaluate sets clearedIndicated2 itself, so if it returns early for want of a record or
    // level, the next frame tries again.
    if (gm->bricksLeft <= 0 && !clearedIndicated2 && gm->scoreTallied) Evaluate();
}

void LevelManager::Evaluate() {
    GM* gm = GM::instance.get();
    DataManager* d = DataManager::data.get();
    const Level* level = Current();
    int area = 0, index = 0;
    if (!gm || !d || !Slot(level, area, index)) return;

    float s = gm->score;
    // Starting from the stored rank keeps a weaker replay from losing stars: a stored 2 with a
    // one-star score gives max(2, 1) = 2. The star displays follow this round's score alone, half
    // a second apart.
    int r = d->ArcCompletionRank[area][index];
    if (s >= level->oneStarScore) {
        r = std::max(r, 1);
        GB_INVOKE(SetClearedOne, 0.5f);
    }
    if (s >= level->twoStarScore) {
        r = std::max(r, 2);
        GB_INVOKE(SetClearedTwo, 1.0f);
    }
    if (s >= level->threeStarScore) {
        r = std::max(r, 3);
        GB_INVOKE(SetClearedThree, 1.5f);
    }
    d->ArcCompletionRank[area][index] = r;

    // A reference into the record, so the assignment below stores the new best and the text built
    // later shows it. An equal score counts as a best too.
    float& best = d->ArcScores[area][index];
    if (s >= best) {
        best = s;
        Show(highScoreLC);
    } else {
        Hide(highScoreLC);
    }
    std::string bestLine = ScoreLine("High Score:", best);
    SetText(gm->highScoreText, bestLine);
    SetText(PanelHighScoreText, bestLine);

    clearedIndicated2 = true;
    newStarRank = r;

    bool lastArea = level->areaIndex == 10;
    int gained = 0;
    auto* menus = ArcadeSpecificMenuItems::instance.get();
    // Ranks outside 0..3 come only from a damaged save; counted in range, a win pays for the
    // stars it really reached and no sum can overflow.
    const int before = std::clamp(oldStarRank, 0, 3), now = std::clamp(newStarRank, 0, 3);
    if (now > before) {
        gained = now - before;
        // With 5 batteries per star and a rise from 1 to 2, c is 5: an ordinary area pays 10 with
        // a bonus of 2 (2.5 rounded to even), the last area 20 with a bonus of 5.
        int c = AddClamped(0, int64_t{d->batteriesPerStar} * gained);
        Show(BatteriesEarned);
        numBatsEarned = AddClamped(0, int64_t{lastArea ? 4 : 2} * c);
        SetText(BatteriesEarnedText, FormatInt(numBatsEarned));
        if (ArcadeUIPos::instance) ArcadeUIPos::instance->NLButtonPosEarnedBats();
        // Halves go to the even neighbour, as the default rounding mode does.
        if (menus) menus->bonusBats = lastArea ? c : static_cast<int32_t>(std::lrint(c * 0.5));
    } else {
        if (ArcadeUIPos::instance) ArcadeUIPos::instance->NLButtonPosNoBats();
        if (menus) menus->bonusBats = 0;
        numBatsEarned = 0;
    }
    // Only the gain is added, so repeating a level at the same rank leaves the star totals
    // unchanged.
    d->AreaStars[area] = AddClamped(d->AreaStars[area], gained);
    d->TotalStars = AddClamped(d->TotalStars, gained);
    d->coins = AddClamped(d->coins, numBatsEarned);
    SetText(gm->BatteriesText, FormatInt(d->coins));

    CheckUnlockArea();
    CheckBonusItemReward();
    d->Save();
}

void LevelManager::CheckUnlockArea() {
    DataManager* d = DataManager::data.get();
    const Level* level = Current();
    int area = 0, index = 0;
    if (!d || !Slot(level, area, index) || level->levelIndex != 20) return;
    // Evaluate has already stored this round's rank, so the level just finished counts here.
    const auto& ranks = d->ArcCompletionRank[area];
    areaCompleteCheck = std::all_of(ranks.begin(), ranks.end(), [](int rank) { return rank >= 1; });
    d->AreasComplete[area] = areaCompleteCheck;
    d->Save();
    // Index area + 1 is the area after the next one, as the record's unlock test has it.
    int unlockIndex = area + 2;
    if (unlockIndex < DataManager::kAreaSlots && !d->AreaUnlocked[unlockIndex]) {
        if (auto* t = TimerDataManager::instance.get()) {
            t->areaUnlockable = true;
            t->areaUnlockTime = TimerDataManager::Now();
            t->SaveTimers();
        }
    }
}

void LevelManager::CheckBonusItemReward() {
    DataManager* d = DataManager::data.get();
    const Level* level = Current();
    // Tests the rank from before the round; Evaluate may already have raised the stored one, which
    // would hide a first clear.
    if (!d || !level || oldStarRank != 0) return;
    auto* menus = ArcadeSpecificMenuItems::instance.get();
    int prize = level->prizeIndex;
    if (prize == 0) {
        if (menus) Hide(menus->itemWonPanel);
        return;
    }
    if (prize < 1 || prize > 7) return;
    if (menus) menus->OpenItemWon(prize);
    // The order matters: a prize of 1 to 6 picks entry prize - 1, so 3 adds to blockRings, while 7
    // adds one to each.
    int* counts[] = {&d->slowBalls,  &d->bigPaddles, &d->blockRings,
                     &d->extraBalls, &d->magnets,    &d->paddleShots};
    if (prize == 7)
        for (int* count : counts) *count += 1;
    else
        *counts[prize - 1] += 1;
    d->Save();
}

void LevelManager::SetClearedOne() {
    if (GM* gm = GM::instance.get()) {
        Show(gm->cleared1);
        Show(gm->cleared1_2);
    }
    PlayCleared();
}

void LevelManager::SetClearedTwo() {
    if (GM* gm = GM::instance.get()) {
        Show(gm->cleared2);
        Show(gm->cleared2_2);
    }
    PlayCleared();
}

void LevelManager::SetClearedThree() {
    if (GM* gm = GM::instance.get()) {
        Show(gm->cleared3);
        Show(gm->cleared3_2);
    }
    PlayCleared();
}

}  // namespace gb
