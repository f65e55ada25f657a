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

constexpr std::array<const char*, 5> kZenSpeedNames{
    TextKey("Slowest"), TextKey("Slow"), TextKey("Medium"), TextKey("Fast"), TextKey("Fastest")};
constexpr float kBlinkPi = 3.1415927f;
/// A Challenge restart costs nothing but wants at least one battery held.
constexpr int32_t kChallengeRestartPrice = 1;

DataManager* Data() {
    return DataManager::data.get();
}
TimerDataManager* Timers() {
    return TimerDataManager::instance.get();
}
int ArcadeStart() {
    return Data() ? Data()->arcadeStartLevel : scene::kArcadeChoice;
}

void SaveData() {
    if (Data()) Data()->Save();
}

}  // namespace

bool UIManager::IsArcade() const {
    return sceneIndex > ArcadeStart();
}

void UIManager::Awake() {
    if (!ClaimInstance()) return;
    itemWindowCheck = false;
    isPaused = true;
    sceneIndex = engine().activeScene();
    Time::timeScale = 0;
}

void UIManager::Start() {
    if (Timers()) Timers()->isStarted = false;
    if (IsArcade()) Hide(leaveRoundConfirmPanel);
    if (Data()) sliderValue = Data()->zenSliderPosition;
    if (sceneIndex == scene::kChill) SetSliderValue(zenSlider, sliderValue);

    if (sceneIndex >= ArcadeStart()) {
        for (auto* indicator : {&PU2, &PU3, &PU4, &PU5}) Hide(*indicator);
        const Level* level = LevelData::instance ? LevelData::instance->currentLevel : nullptr;
        instPanelReference = level ? level->instIndex : 0;
        if (Data() && instPanelReference >= 0 && instPanelReference < DataManager::kPanelSlots) {
            auto& flag = Data()->instPanelsActive[instPanelReference];
            if (!flag) Hide(instPanel);
            if (!IsShown(instPanel)) flag = false;
        }
        bool finaleDone = Data() && Data()->ArcCompletionRank[0][19] >= 1;
        SetShown(pauseMenuItemButton, finaleDone);
        SetShown(PowerUpButton, finaleDone);
        Show(powerUpButtonTemp);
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
        bool pending = Data() && instPanelReference >= 0 &&
                       instPanelReference < DataManager::kPanelSlots &&
                       Data()->instPanelsActive[instPanelReference];
        SetShown(instPanel, pending);
    }
    storedPowerUp = 0;
    SetContinueText("Begin!");
}

void UIManager::Update() {
    PauseGame(isPaused);
    if (engine().input().GetKeyDown(Key::Escape)) HandleEscape();

    GM* gm = GM::instance.get();
    if (!gm || gm->sceneIndex <= ArcadeStart()) return;
    if (Timers() && Data()) SetShown(VideoLockPanel, Timers()->adsWatched >= Data()->normalAdLimit);
    if (storedPowerUp <= 0) ShowNoHudItem();
    BlinkIndicator(PU2, paddleWidthColor, gm->PUActive2, gm->PUDuration2, gm->PUTimer2);
    BlinkIndicator(PU3, paddleWidthColor, gm->PUActive3, gm->PUDuration3, gm->PUTimer3);
    BlinkIndicator(PU4, speedColor, gm->PUActive4, gm->PUDuration4, gm->PUTimer4);
    BlinkIndicator(PU5, speedColor, gm->PUActive5, gm->PUDuration5, gm->PUTimer5);
    if (LifeTimerRewards::instance) SetText(AdLockText, LifeTimerRewards::instance->adTimerString);
}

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

void UIManager::BlinkIndicator(Ref<Object>& indicator, Color& working, bool active, float duration,
                               float elapsed) {
    if (!active) return;
    Show(indicator);
    float remaining = duration - elapsed;
    if (remaining == 2) return;
    working = ColorOf(indicator);
    if (remaining > 2) {
        working.a = 1;
    } else {
        // The blink quickens as the effect's own timer grows: the phase is t(t + 1).
        float t = elapsed;
        working.a = (std::cos(t * (t + 1) * kBlinkPi / 2) + 1) / 2;
    }
    SetColor(indicator, working);
}

void UIManager::OnApplicationFocus(bool focused) {
    if (focused || isPaused) return;
    GM* gm = GM::instance.get();
    // Only a round in play: a tallied result or the game-over offer keeps its own panel.
    if (gm && (gm->scoreTallied || IsShown(gm->gameOver))) return;
    isPaused = true;
    SetContinueText("Continue");
    PauseGame(true);
    if (sceneIndex == scene::kChill) SaveData();
}

void UIManager::PauseGame(bool state) {
    Time::timeScale = state ? 0.0f : 1.0f;
    SetShown(pausePanel, state);
}

void UIManager::SwitchPaused() {
    Click();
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
        if (Data()) Data()->lastScene = sceneIndex;
        engine().LoadScene(scene::kArcadeChoice);
    } else {
        engine().LoadScene(scene::kTitle);
    }
}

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
        if (t->lives > 2) t->ResetLifeTimer();
        t->lives = std::max(0, t->lives - 1);  // never below the empty heart row
        t->roundEnded = false;
        t->SaveTimers();
        t->isStarted = false;
    }
    GoToMenu();
}

void UIManager::GoToMenu() {
    if (openWhichMenu == 2) {
        if (Data()) Data()->lastScene = sceneIndex;
        engine().LoadScene(scene::kArcadeChoice);
    } else {
        engine().LoadScene(scene::kTitle);
    }
}

void UIManager::InstPanelDeactive() {
    Click();
    if (Data() && instPanelReference >= 0 && instPanelReference < DataManager::kPanelSlots) {
        Data()->instPanelsActive[instPanelReference] = false;
        SaveData();
    }
    Hide(instPanel);
}

void UIManager::getZenSpeed(float sliderSpeed) {
    sceneIndex = engine().activeScene();
    if (sceneIndex != scene::kChill) return;
    sliderValue = sliderSpeed;
    auto n = static_cast<long>(std::trunc(sliderSpeed));
    if (n >= 0 && n < static_cast<long>(kZenSpeedNames.size()))
        SetKey(zenSpeedValue, kZenSpeedNames[static_cast<size_t>(n)]);
    if (Data()) Data()->zenSliderPosition = sliderSpeed;
    SaveData();
}

void UIManager::ConfirmReset() {
    Click();
    SetShown(confirmPanel, !confirmState);
    confirmState = !confirmState;
}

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
        ReportShortfall(kChallengeRestartPrice);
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
    if (t->lives > 2) {
        Show(FullHeartsPanel);
        return;
    }
    if (d->coins < d->heartCost) {
        ReportShortfall(d->heartCost);
        if (IsArcade() && ArcadeSpecificMenuItems::instance)
            ArcadeSpecificMenuItems::instance->batCost = d->heartCost;
        return;
    }
    Show(ConfirmHeartsPanel);
    d->coins -= d->heartCost;
    t->lives = std::min(3, t->lives + 1);
    d->Save();
    t->SaveTimers();
    SetText(BatteryCountText, FormatInt(d->coins));
}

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
    if (level && level->levelIndex == 20)
        engine().LoadScene(ArcadeStart());
    else
        engine().LoadScene(active + 1);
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

void UIManager::ReportShortfall(int32_t price) {
    Show(NotEnoughBatteriesPanel);
    if (auto* windows = OpenRandomWindows::instance.get()) windows->ReportShortfall(price);
}

void UIManager::SetContinueText(const char* key) {
    SetKey(continueButtonText, key);
}

}  // namespace gb
