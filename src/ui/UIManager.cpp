/*
 * Runs a round's pause state, menus, item purchases and power-up indicators. Awake opens the scene
 * paused, Start fits the panels to the scene, and Update then applies isPaused to the time scale
 * and pause panel in every frame, so button handlers only need to flip the flag. An item travels
 * from GetPowerUp, which stores its effect kind, to ButtonPowerUpEngage, which hands that kind to
 * GM and takes one from stock. Purchases pass through itemIndex, which must be set before
 * PurchaseItemsCompletion runs. Batteries, stock and best scores live in DataManager, hearts and
 * advert counts in TimerDataManager, and most handlers check that these exist before using them.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "arcade/ArcadeSpecificMenuItems.h"
#include "arcade/LevelData.h"
#include "boot/SceneIndex.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextFormat.h"
#include "play/GM.h"
#include "state/DataManager.h"
#include "state/LifeTimerRewards.h"
#include "state/TimerDataManager.h"
#include "ui/HudAccess.h"
#include "ui/OpenRandomWindows.h"

namespace gb {

using namespace hud;

namespace {

using Marker = Ref<Object> UIManager::*;

/// One of the six items: its effect kind, item number, count, texts, markers and picture.
struct ItemRow {
    // The effect kind is what GM::powerUp and storedPowerUp use, while the item number is what
    // itemIndex and the purchase methods use. The two must not be mixed: Barrier Ring is kind 6
    // but number 3, and 6 as a number means Paddle Shots.
    int32_t kind;
    int32_t number;
    // A pointer to the stock field in DataManager, so one piece of code can read and change the
    // count of whichever item the row describes.
    int DataManager::*count;
    const char* name;
    const char* menuQuestion;  // looked up
    const char* listQuestion;  // set as it stands
    // Member pointers rather than objects, because the table is shared and constant; they are
    // resolved with this->* when a marker is shown or hidden.
    Marker menu, pause, icon, bought;
    Marker picture;
};

// Rows are filled by position, so the values must follow the field order of ItemRow. Kinds 3 and 5
// have no row: they have indicators but are not items that can be stocked here.
const std::array<ItemRow, 6> kItems{{
    {2, 1, &DataManager::bigPaddles, "Wide Paddle", TextKey("Buy Wide Paddles Power-Up?"),
     "Buy Bigger Paddle?", &UIManager::wideChosen, &UIManager::wideChosenPause,
     &UIManager::wideChosenIcon, &UIManager::boughtBigPaddleIcon, &UIManager::BigPaddleIcon},
    {4, 2, &DataManager::slowBalls, "Slow Balls", TextKey("Buy Slow Balls Power-Up?"),
     "Buy Slow Ball?", &UIManager::slowChosen, &UIManager::slowChosenPause,
     &UIManager::slowChosenIcon, &UIManager::boughtSlowBallIcon, &UIManager::SlowBallIcon},
    {6, 3, &DataManager::blockRings, "Barrier Ring", TextKey("Buy Barrier Ring Power-Up?"),
     "Buy Block Ring?", &UIManager::blockChosen, &UIManager::blockChosenPause,
     &UIManager::blockChosenIcon, &UIManager::boughtBlockerRingIcon, &UIManager::BlockerRingIcon},
    {7, 4, &DataManager::extraBalls, "Multi-Ball", TextKey("Buy Multi-Ball Power-Up?"),
     "Buy Extra Balls?", &UIManager::multiChosen, &UIManager::multiChosenPause,
     &UIManager::multiChosenIcon, &UIManager::boughtExtraBallsIcon, &UIManager::ExtraBallsIcon},
    {8, 5, &DataManager::magnets, "Magnet Paddle", TextKey("Buy Magnet Paddle Power-Up?"),
     "Buy Magnet Paddle?", &UIManager::magnetChosen, &UIManager::magnetChosenPause,
     &UIManager::magnetChosenIcon, &UIManager::boughtMagnetIcon, &UIManager::MagnetIcon},
    {9, 6, &DataManager::paddleShots, "Paddle Shots", TextKey("Buy Paddle Shots Power-Up?"),
     "Buy Paddle Shots?", &UIManager::shootChosen, &UIManager::shootChosenPause,
     &UIManager::shootChosenIcon, &UIManager::boughtShootIcon, &UIManager::ShootIcon},
}};

// Returns null for a kind without a row, including 0 for no item, so callers test the result
// before using it.
const ItemRow* ItemByKind(int32_t kind) {
    for (auto& row : kItems)
        if (row.kind == kind) return &row;
    return nullptr;
}

// Looks up the purchase numbering 1 to 6; null covers itemIndex while it is still 0.
const ItemRow* ItemByNumber(int32_t number) {
    for (auto& row : kItems)
        if (row.number == number) return &row;
    return nullptr;
}

constexpr std::array<const char*, 5> kZenSpeedNames{
    TextKey("Slowest"), TextKey("Slow"), TextKey("Medium"), TextKey("Fast"), TextKey("Fastest")};
constexpr float kBlinkPi = 3.1415927f;

DataManager* Data() {
    return DataManager::data.get();
}
TimerDataManager* Timers() {
    return TimerDataManager::instance.get();
}
// Without a player record the arcade choice scene serves as the boundary, so scene comparisons
// still work.
int ArcadeStart() {
    return Data() ? Data()->arcadeStartLevel : scene::kArcadeChoice;
}

void SaveData() {
    if (Data()) Data()->Save();
}

}  // namespace

// The comparison is strict: the scene at the boundary itself is not a level, although Start
// prepares it with the arcade panels too.
bool UIManager::IsArcade() const {
    return sceneIndex > ArcadeStart();
}

// A duplicate must leave before touching anything, since the time scale is global and would stop
// the round of the registered instance.
void UIManager::Awake() {
    if (!ClaimInstance()) return;
    itemWindowCheck = false;
    isPaused = true;
    sceneIndex = engine().activeScene();
    Time::timeScale = 0;
}

// The two scene branches overlap on purpose of their comparisons: a scene equal to ArcadeStart()
// runs both, a level runs only the first, and Chill or Challenge below the boundary runs only the
// second.
void UIManager::Start() {
    if (Timers()) Timers()->isStarted = false;
    if (IsArcade()) Hide(leaveRoundConfirmPanel);
    // The saved position is read before the slider is set, so the slider starts from the player's
    // last choice.
    if (Data()) sliderValue = Data()->zenSliderPosition;
    if (sceneIndex == scene::kChill) SetSliderValue(zenSlider, sliderValue);

    if (sceneIndex >= ArcadeStart()) {
        for (auto* indicator : {&PU2, &PU3, &PU4, &PU5}) Hide(*indicator);
        const Level* level = LevelData::instance ? LevelData::instance->currentLevel : nullptr;
        // The level names its instruction panel slot; with no level loaded, slot 0 is used. The
        // range check below guards the array index.
        instPanelReference = level ? level->instIndex : 0;
        if (Data() && instPanelReference >= 0 && instPanelReference < DataManager::kPanelSlots) {
            auto& flag = Data()->instPanelsActive[instPanelReference];
            if (!flag) Hide(instPanel);
            // If the panel is not on screen, its flag is cleared too, so flag and panel agree from
            // here on.
            if (!IsShown(instPanel)) flag = false;
        }
        // Index 19 is the twentieth entry of the first row. Until its rank is at least 1, the
        // pause menu's item button and PowerUpButton stay hidden.
        bool finaleDone = Data() && Data()->ArcCompletionRank[0][19] >= 1;
        SetShown(pauseMenuItemButton, finaleDone);
        SetShown(PowerUpButton, finaleDone);
        Show(powerUpButtonTemp);
        // All markers are cleared first, so that the "none" set is the only one left showing,
        // matching storedPowerUp being 0.
        HideAllMarkers();
        ShowNoneMarkers();
        Hide(confirmItemPurchasePanel);
        RefreshCountTexts();
        if (Data()) SetText(itemButtonCostText, FormatInt(Data()->itemCost));
        tutorialActive = false;
    }
    if (sceneIndex <= ArcadeStart()) {
        if (sceneIndex == scene::kChill) instPanelReference = 1;
        if (sceneIndex == scene::kChallenge) instPanelReference = 2;
        // The slot is range-checked before the flag is read; a bad slot or a missing record hides
        // the panel.
        bool pending = Data() && instPanelReference >= 0 &&
                       instPanelReference < DataManager::kPanelSlots &&
                       Data()->instPanelsActive[instPanelReference];
        SetShown(instPanel, pending);
    }
    storedPowerUp = 0;
    SetContinueText("Begin!");
}

// The pause state is applied before Escape is read, so a pause toggled by the key reaches the time
// scale in the next frame.
void UIManager::Update() {
    PauseGame(isPaused);
    if (engine().input().GetKeyDown(Key::Escape)) HandleEscape();

    GM* gm = GM::instance.get();
    // The remaining steps concern arcade levels only and need a live GM for the power-up timers.
    if (!gm || gm->sceneIndex <= ArcadeStart()) return;
    if (Timers() && Data()) SetShown(VideoLockPanel, Timers()->adsWatched >= Data()->normalAdLimit);
    // Launching an item only sets storedPowerUp to 0; this step is what then swaps the item's icon
    // for the empty one.
    if (storedPowerUp <= 0) {
        for (auto& row : kItems) Hide(this->*row.icon);
        Show(noneChosenIcon);
    }
    BlinkIndicator(PU2, paddleWidthColor, gm->PUActive2, gm->PUDuration2, gm->PUTimer2);
    BlinkIndicator(PU3, paddleWidthColor, gm->PUActive3, gm->PUDuration3, gm->PUTimer3);
    BlinkIndicator(PU4, speedColor, gm->PUActive4, gm->PUDuration4, gm->PUTimer4);
    BlinkIndicator(PU5, speedColor, gm->PUActive5, gm->PUDuration5, gm->PUTimer5);
    if (LifeTimerRewards::instance) SetText(AdLockText, LifeTimerRewards::instance->adTimerString);
}

// Escape works in stages: during play it pauses, and once paused it leaves for the title screen.
// From the arcade boundary upwards it leaves through OpenLeaveRoundPanel, which also plays the
// click and records the destination.
void UIManager::HandleEscape() {
    if (GM::instance && GM::instance->scoreTallied) engine().LoadScene(scene::kTitle);
    if (isPaused) {
        if (sceneIndex < ArcadeStart())
            engine().LoadScene(scene::kTitle);
        else
            OpenLeaveRoundPanel(1);
    } else {
        SwitchPaused();
    }
}

// Shows a running effect's indicator, solid while more than 2 seconds remain and blinking after
// that. An inactive effect returns early without hiding anything; hiding is the job of PU2End to
// PU5End.
void UIManager::BlinkIndicator(Ref<Object>& indicator, Color& working, bool active, float duration,
                               float elapsed) {
    if (!active) return;
    Show(indicator);
    float remaining = duration - elapsed;
    if (remaining == 2) return;
    // The colour is read afresh from the indicator because two indicators share one working
    // colour; only the alpha is changed before it is written back.
    working = ColorOf(indicator);
    if (remaining > 2) {
        working.a = 1;
    } else {
        // The blink quickens as the effect's own timer grows: the phase is t(t + 1).
        float t = elapsed;
        // The cosine is mapped from -1..1 to an alpha of 0..1. With a duration of 5, blinking
        // starts after t = 3, where the angle is 12 * pi / 2 = 6 pi and alpha is 1. By t = 4 the
        // angle is 10 pi, two full blinks later, and by t = 5 it is 15 pi, where alpha is 0.
        working.a = (std::cos(t * (t + 1) * kBlinkPi / 2) + 1) / 2;
    }
    SetColor(indicator, working);
}

// Gaining focus does not resume the round; the player has to press the button.
void UIManager::OnApplicationFocus(bool focused) {
    if (focused || isPaused) return;
    GM* gm = GM::instance.get();
    // Only a round in play: a tallied result or the game-over offer keeps its own panel.
    if (gm && (gm->scoreTallied || IsShown(gm->gameOver))) return;
    isPaused = true;
    SetContinueText("Continue");
    // Applied directly, so the round stops without waiting for the next Update.
    PauseGame(true);
    if (sceneIndex == scene::kChill) SaveData();
}

// Sets only the time scale and the panel, not isPaused. Since Update passes isPaused in again
// every frame, a caller that wants a lasting change must set the field as well.
void UIManager::PauseGame(bool state) {
    Time::timeScale = state ? 0.0f : 1.0f;
    SetShown(pausePanel, state);
}

void UIManager::SwitchPaused() {
    Click();
    // With no hearts left in a level the flag stays as it is, so a paused round cannot be resumed
    // until a heart is gained.
    if (IsArcade() && Timers() && Timers()->lives <= 0) {
        Show(GetHeartsPanel);
    } else {
        isPaused = !isPaused;
        SetContinueText("Continue");
    }
    if (sceneIndex == scene::kChill) SaveData();
}

void UIManager::OpenLeaveRoundPanel(int32_t whichMenu) {
    Click();
    openWhichMenu = whichMenu;
    if (whichMenu == 2) {
        // The scene being left is noted before the load, for the arcade choice screen's use.
        if (Data()) Data()->lastScene = sceneIndex;
        engine().LoadScene(scene::kArcadeChoice);
    } else {
        engine().LoadScene(scene::kTitle);
    }
}

// Before the round has started there is nothing to forfeit, so it leaves at once. Afterwards it
// only opens the question, and openWhichMenu carries the destination to ConfirmGotoMenu.
void UIManager::OpenLeaveRoundPanelMM() {
    Click();
    openWhichMenu = 1;
    if (!Timers() || !Timers()->isStarted) {
        engine().LoadScene(scene::kTitle);
        return;
    }
    Show(leaveRoundConfirmPanel);
    SetKey(ConfirmLeaveRoundButtonText, "Main Menu");
}

// Same path as OpenLeaveRoundPanelMM, with 2 as the destination so that GoToMenu picks the arcade
// choice screen.
void UIManager::OpenLeaveRoundPanelLS() {
    Click();
    openWhichMenu = 2;
    if (!Timers() || !Timers()->isStarted) {
        engine().LoadScene(scene::kArcadeChoice);
        return;
    }
    Show(leaveRoundConfirmPanel);
    SetKey(ConfirmLeaveRoundButtonText, "Level Select");
}

void UIManager::ConfirmGotoMenu() {
    Click();
    if (auto* t = Timers()) {
        // Tested before the heart is taken: from 3 hearts the timer is reset and 2 remain, while
        // from 2 hearts the timer already in progress is left alone.
        if (t->lives > 2) t->ResetLifeTimer();
        t->lives = std::max(0, t->lives - 1);  // never below the empty heart row
        t->roundEnded = false;
        // Saved before the scene change, so the lost heart is kept.
        t->SaveTimers();
        t->isStarted = false;
    }
    GoToMenu();
}

// Relies on openWhichMenu having been set by one of the leave methods; any value other than 2
// leads to the title screen.
void UIManager::GoToMenu() {
    if (openWhichMenu == 2) {
        if (Data()) Data()->lastScene = sceneIndex;
        engine().LoadScene(scene::kArcadeChoice);
    } else {
        engine().LoadScene(scene::kTitle);
    }
}

// Clears and saves the flag that Start reads, so the panel stays closed the next time this slot
// comes up.
void UIManager::InstPanelDeactive() {
    Click();
    if (Data() && instPanelReference >= 0 && instPanelReference < DataManager::kPanelSlots) {
        Data()->instPanelsActive[instPanelReference] = false;
        SaveData();
    }
    Hide(instPanel);
}

void UIManager::getZenSpeed(float sliderSpeed) {
    // The scene number is read again here, so a slider event is judged by the active scene even if
    // Awake has not run yet.
    sceneIndex = engine().activeScene();
    if (sceneIndex != scene::kChill) return;
    sliderValue = sliderSpeed;
    // The fraction is dropped, so 2.7 gives index 2, "Medium". An index outside 0 to 4 leaves the
    // label as it was, but the raw value is still stored and saved.
    auto n = static_cast<long>(std::trunc(sliderSpeed));
    if (n >= 0 && n < static_cast<long>(kZenSpeedNames.size()))
        SetKey(zenSpeedValue, kZenSpeedNames[static_cast<size_t>(n)]);
    if (Data()) Data()->zenSliderPosition = sliderSpeed;
    SaveData();
}

// The panel and confirmState change together; Reset closes both as well, so the next press opens
// the question again.
void UIManager::ConfirmReset() {
    Click();
    SetShown(confirmPanel, !confirmState);
    confirmState = !confirmState;
}

// Clears the stored best score and the running score in GM together, along with the labels that
// show them. Other button numbers return before the click.
void UIManager::Reset(int32_t button) {
    if (button != 1 && button != 2) return;
    Click();
    GM* gm = GM::instance.get();
    if (button == 1) {
        if (Data()) Data()->zenScore = 0;
        if (gm) {
            gm->score = 0;
            SetText(gm->scoreText, ScoreLine("Score:", 0));
            SetText(gm->UIScore, FormatFloat(0));
            gm->ScoreReset();
        }
        Hide(confirmPanel);
        confirmState = false;
        SetContinueText("Begin!");
        SaveData();
        // Chill is reloaded to begin afresh, after the save so that the cleared score is already
        // stored. The Challenge branch stays in the scene.
        engine().LoadScene(engine().activeScene());
    } else {
        if (Data()) Data()->cmScore = 0;
        if (gm) {
            gm->score = 0;
            SetText(gm->scoreText, ScoreLine("Score:", 0));
            SetText(gm->highScoreText, ScoreLine("Previous High Score:", 0));
            SetText(gm->UIScore, FormatFloat(0));
            SetText(gm->cmHighScore, FormatFloat(0));
            gm->ScoreReset();
        }
        Hide(confirmPanel);
        confirmState = false;
        SaveData();
    }
}

void UIManager::ChallengeReset() {
    // The round manager's restart plays the click itself.
    if (Data() && Data()->coins > 0) {
        if (GM::instance) GM::instance->ResetCM();
    } else {
        Click();
        Show(NotEnoughBatteriesPanel);
    }
}

void UIManager::CloseGetHeartsPanel() {
    Click();
    Hide(GetHeartsPanel);
    Hide(ConfirmHeartsPanel);
    Hide(FullHeartsPanel);
}

void UIManager::GetLives() {
    Click();
    auto* t = Timers();
    auto* d = Data();
    if (!t || !d) return;
    // Full hearts are checked before the price, so a player with three hearts is told so even when
    // short of batteries.
    if (t->lives > 2) {
        Show(FullHeartsPanel);
        return;
    }
    if (d->coins < d->heartCost) {
        Show(NotEnoughBatteriesPanel);
        if (IsArcade() && ArcadeSpecificMenuItems::instance)
            ArcadeSpecificMenuItems::instance->batCost = d->heartCost;
        return;
    }
    Show(ConfirmHeartsPanel);
    // Having exactly the price is enough and leaves 0 batteries. The two sides of the trade live
    // in different records, so both are saved.
    d->coins -= d->heartCost;
    t->lives = std::min(3, t->lives + 1);
    d->Save();
    t->SaveTimers();
    SetText(BatteryCountText, FormatInt(d->coins));
}

// The first advert of a series starts the timer; later ones only add to the count that Update
// compares with normalAdLimit.
void UIManager::CountAd() {
    auto* t = Timers();
    if (!t) return;
    t->adsWatched += 1;
    if (t->adsWatched == 1) t->ResetAdTimer();
    t->SaveTimers();
}

void UIManager::LoadNextArcadeLevel() {
    Click();
    SaveData();
    int active = engine().activeScene();
    if (Data()) Data()->lastScene = active;
    const Level* level = LevelData::instance ? LevelData::instance->currentLevel : nullptr;
    // Level 20 is the last and leads back to the arcade start scene. Other levels go to the next
    // scene number, which requires level scenes to be numbered consecutively.
    if (level && level->levelIndex == 20)
        engine().LoadScene(ArcadeStart());
    else
        engine().LoadScene(active + 1);
}

// Clears the item menu, pause, icon and bought markers together with the "none" set, so callers
// must show one set again afterwards.
void UIManager::HideAllMarkers() {
    for (auto& row : kItems) {
        Hide(this->*row.menu);
        Hide(this->*row.pause);
        Hide(this->*row.icon);
        Hide(this->*row.bought);
    }
    Hide(noneChosen);
    Hide(noneChosenPause);
    Hide(noneChosenIcon);
}

void UIManager::ShowNoneMarkers() {
    Show(noneChosen);
    Show(noneChosenPause);
    Show(noneChosenIcon);
}

void UIManager::ShowItemMarkers(int32_t kind) {
    if (const ItemRow* row = ItemByKind(kind)) {
        Show(this->*row->menu);
        Show(this->*row->pause);
        Show(this->*row->icon);
        Show(this->*row->bought);
    }
}

// One pass both shows the wanted picture and hides the other five; a number outside 1 to 6 hides
// them all.
void UIManager::ShowOnlyPicture(int32_t itemNumber) {
    for (auto& row : kItems) SetShown(this->*row.picture, row.number == itemNumber);
}

void UIManager::RefreshCountTexts() {
    auto* d = Data();
    if (!d) return;
    SetText(bigPaddleInvText, "x" + FormatInt(d->bigPaddles));
    SetText(slowBallsInvText, "x " + FormatInt(d->slowBalls));
    SetText(blockRingInvText, "x " + FormatInt(d->blockRings));
    SetText(extraBallsInvText, "x " + FormatInt(d->extraBalls));
    SetText(magnetInvText, "x " + FormatInt(d->magnets));
    SetText(paddleShootInvText, "x " + FormatInt(d->paddleShots));
}

// Choosing an item with stock arms it without using it up. With none in stock, the purchase panel
// opens instead and nothing is armed, so a launch cannot take the count below zero by this route.
void UIManager::GetPowerUp(int32_t powerUpType) {
    Click();
    HideAllMarkers();
    if (powerUpType == 0) {
        ShowNoneMarkers();
        storedPowerUp = 0;
        return;
    }
    const ItemRow* row = ItemByKind(powerUpType);
    if (!row || !Data()) return;
    if (Data()->*row->count >= 1) {
        ShowItemMarkers(row->kind);
        storedPowerUp = row->kind;
        return;
    }
    Show(PurchaseItemPanel);
    SetKey(ItemText, row->menuQuestion);
    SetKey(itemBoughtText, row->name);
    ShowOnlyPicture(row->number);
    // The panel remembers the item by number, not kind, because PurchaseItemsCompletion looks it
    // up that way.
    itemIndex = row->number;
    ShowNoneMarkers();
    storedPowerUp = 0;
}

// Skips the stock check, since a tutorial launch does not use up an item while tutorialActive is
// set.
void UIManager::GetBlockerItemTutorial() {
    HideAllMarkers();
    ShowItemMarkers(6);
    storedPowerUp = 6;
}

void UIManager::ButtonPowerUpEngage() {
    Click();
    if (storedPowerUp != 0) {
        if (GM::instance) GM::instance->powerUp(storedPowerUp);
        const ItemRow* row = ItemByKind(storedPowerUp);
        if (!tutorialActive && row && Data()) Data()->*row->count -= 1;
    }
    // Clearing the choice means a second press launches nothing until an item is chosen again.
    storedPowerUp = 0;
}

void UIManager::GetItems(int32_t items) {
    // Stored before the price check, because CloseNEBPanel repeats the offer for this item if the
    // player can afford it later.
    itemIndex = items;
    const ItemRow* row = ItemByNumber(items);
    auto* d = Data();
    if (!row || !d) return;
    if (d->coins >= d->itemCost) {
        Show(PurchaseItemPanel);
        SetText(ItemText, row->listQuestion);
        ShowOnlyPicture(row->number);
        return;
    }
    Show(NotEnoughBatteriesPanel);
    if (auto* windows = OpenRandomWindows::instance.get()) {
        windows->purchasePrice = d->itemCost;
        // Shows only what is missing: at a cost of 30 with 12 batteries the text reads 18.
        SetText(windows->BatteriesRequiredText, FormatInt(d->itemCost - d->coins));
    }
    itemWindowCheck = true;
}

void UIManager::PurchaseItemsCompletion() {
    Click();
    auto* d = Data();
    if (!d) return;
    if (const ItemRow* row = ItemByNumber(itemIndex)) {
        // The price is checked again because GetPowerUp opens this panel without looking at the
        // battery count.
        if (d->coins < d->itemCost) {
            Show(NotEnoughBatteriesPanel);
            if (IsArcade() && ArcadeSpecificMenuItems::instance)
                ArcadeSpecificMenuItems::instance->batCost = d->itemCost;
        } else {
            d->*row->count += 1;
            d->coins -= d->itemCost;
            d->Save();
            Hide(PurchaseItemPanel);
        }
    }
    RefreshCountTexts();
    SetText(BatteryCountText, FormatInt(d->coins));
}

void UIManager::CloseItemConfirmPanel() {
    Click();
    Hide(PurchaseItemPanel);
    Hide(confirmItemPurchasePanel);
}

// With itemWindowCheck set, the window came from GetItems, so the offer is repeated once the
// batteries suffice. GetItems then takes its affordable branch and does not set the flag again.
void UIManager::CloseNEBPanel() {
    if (!itemWindowCheck) {
        Hide(NotEnoughBatteriesPanel);
        return;
    }
    if (Data() && Data()->coins >= Data()->itemCost) GetItems(itemIndex);
    Hide(NotEnoughBatteriesPanel);
    itemWindowCheck = false;
}

void UIManager::PU2End() {
    Hide(PU2);
}
void UIManager::PU3End() {
    Hide(PU3);
}
void UIManager::PU4End() {
    Hide(PU4);
}
void UIManager::PU5End() {
    Hide(PU5);
}

// Takes a text key rather than finished text, so the button follows the chosen language.
void UIManager::SetContinueText(const char* key) {
    SetKey(continueButtonText, key);
}

}  // namespace gb
