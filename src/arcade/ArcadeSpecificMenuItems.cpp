#include "arcade/ArcadeSpecificMenuItems.h"

#include <algorithm>
#include <cmath>

#include "ads/VideoAdManager.h"
#include "arcade/LevelData.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextFormat.h"
#include "platform/storage/SettingsStore.h"
#include "play/GM.h"
#include "state/DataManager.h"
#include "state/TimerDataManager.h"
#include "ui/ExtraPaddle.h"
#include "ui/HudAccess.h"
#include "ui/OpenRandomWindows.h"
#include "ui/UIManager.h"

namespace gb {

using namespace hud;

namespace {

constexpr const char* kBallSpeedKey = "ballSpeed";
constexpr int kDefaultBallSpeed = 3;
constexpr int kMinBallSpeed = 1, kMaxBallSpeed = 5;  // the start panel's speed slider
constexpr int kItemTutorialPanel = 16;
const Vec2 kRetryBatsPosition{0, -26};

const Level* Current() {
    return LevelData::instance ? LevelData::instance->currentLevel : nullptr;
}

void SaveData() {
    if (DataManager::data) DataManager::data->Save();
}

}  // namespace

void ArcadeSpecificMenuItems::Awake() {
    ClaimInstance();
}

void ArcadeSpecificMenuItems::Start() {
    DataManager* d = DataManager::data.get();
    const Level* level = Current();
    if (d) {
        SetText(continueCostText, FormatInt(d->arcadeLife));
        SetText(heartCostText, Localize("Cost") + " " + FormatInt(d->heartCost));
    }

    retryCount = 0;
    Show(retryBatsButton);
    Hide(noRetryText);
    Show(levelCompletePanel1);
    Show(bonusBatButtonCover);

    for (auto* window : {&bonusBatsNoConnectionCover, &inventoryHelpPanel, &watchedVideoPanel,
                         &itemWonPanel, &itemHelpPanel, &getItemsPanel, &freeBatsNoConnectionCover,
                         &NEBPanel, &purchaseItemPanel})
        Hide(*window);
    itemPanelSwitch = false;

    SetShown(unlockItemText, level && level->areaIndex == 1 && level->levelIndex == 20);
    if (level) {
        SetText(star1Score, FormatInt(level->oneStarScore));
        SetText(star2Score, FormatInt(level->twoStarScore));
        SetText(star3Score, FormatInt(level->threeStarScore));
    }

    bool due = false;
    if (d && level) {
        int own = level->instIndex;
        bool ownPending = own >= 0 && own < DataManager::kPanelSlots && d->instPanelsActive[own];
        due = d->instPanelsActive[kItemTutorialPanel] && d->ArcCompletionRank[0][19] >= 1 &&
              !ownPending;
        d->tutActive = due;
    }
    for (auto* part :
         {&tutorialWindow1, &tutorialWindow3, &tutorialItemButtonExtraFrame, &tutorialLimitPanel})
        SetShown(*part, due);
    tutItemButtonActive = due;
    Hide(tutorialWindow2);
    Hide(tutorialWindow2ContinueButton);
    Show(tutorialBlockerButton);
    Show(tutorialNoneIcon);
    Hide(tutorialBlockerIcon);
    itemButtonTimer = 0;

    Show(speedSliderContainer);
    // A damaged settings file must not give the ball a speed the slider cannot set.
    startSpeedSliderValue = static_cast<float>(
        std::clamp(SettingsStore::Game().GetInt(kBallSpeedKey, kDefaultBallSpeed), kMinBallSpeed,
                   kMaxBallSpeed));
    SetSliderValue(startSpeedSlider, startSpeedSliderValue);
}

void ArcadeSpecificMenuItems::PlaceRetryButtons() {
    Hide(retryVideoButton);
    SetAnchoredPosition(retryBatsButton, kRetryBatsPosition);
}

void ArcadeSpecificMenuItems::Update() {
    PlaceRetryButtons();
    Hide(freeBatsFrame);
    if (VideoAdManager::instance) VideoAdManager::instance->showAdFail = false;

    if (!tutItemButtonActive) return;
    itemButtonTimer += Time::deltaTime;
    float t = itemButtonTimer;
    if (t <= 1)
        SetScale(tutorialItemButton, {1 + 0.2f * t, 1 + 0.4f * t});
    else if (t < 2)
        SetScale(tutorialItemButton, {1.4f - 0.2f * t, 1.8f - 0.4f * t});
    else
        itemButtonTimer = 0;
}

void ArcadeSpecificMenuItems::GetPaddles() {
    Click();
    DataManager* d = DataManager::data.get();
    if (!d) return;
    if (d->coins < d->arcadeLife) {
        Show(NEBPanel);
        batCost = d->arcadeLife;
        if (OpenRandomWindows::instance) OpenRandomWindows::instance->ReportShortfall(batCost);
        return;
    }
    BuyExtraPaddle(*d);
    Hide(GOPanel);
    retryCount += 1;
}

void ArcadeSpecificMenuItems::Retry() {
    if (GM::instance) GM::instance->Retry();
}

void ArcadeSpecificMenuItems::CloseCLPanel1() {
    Click();
    Hide(levelCompletePanel1);
}

void ArcadeSpecificMenuItems::SwitchItemsPanel() {
    Click();
    itemPanelSwitch = !itemPanelSwitch;
    SetShown(getItemsPanel, itemPanelSwitch);
}

void ArcadeSpecificMenuItems::InventoryHelp() {
    Click();
    Show(inventoryHelpPanel);
}

void ArcadeSpecificMenuItems::InventoryHelpClose() {
    Click();
    Hide(inventoryHelpPanel);
}

void ArcadeSpecificMenuItems::OpenItemHelp() {
    Click();
    Show(itemHelpPanel);
}

void ArcadeSpecificMenuItems::CloseItemHelp() {
    Click();
    Hide(itemHelpPanel);
}

void ArcadeSpecificMenuItems::CloseItemWon() {
    Click();
    Hide(itemWonPanel);
}

void ArcadeSpecificMenuItems::CloseBatteryPanels() {
    Click();
    Hide(NEBPanel);
    Hide(purchaseItemPanel);
}

void ArcadeSpecificMenuItems::OptionalCloseBatteryPanels() {
    Click();
    DataManager* d = DataManager::data.get();
    Hide(NEBPanel);
    if (!d || d->coins < d->itemCost) Hide(purchaseItemPanel);
}

void ArcadeSpecificMenuItems::CloseAdFailPanel() {
    Click();
}

void ArcadeSpecificMenuItems::SkipTutorial() {
    Click();
    for (auto* part :
         {&tutorialWindow1, &tutorialWindow3, &tutorialItemButtonExtraFrame, &tutorialLimitPanel})
        Hide(*part);
    if (auto* d = DataManager::data.get()) {
        d->instPanelsActive[kItemTutorialPanel] = false;
        d->tutActive = false;
    }
    SaveData();
}

void ArcadeSpecificMenuItems::OpenTutorialInventory() {
    Click();
    Show(tutorialWindow2);
}

void ArcadeSpecificMenuItems::BlockerSelectedTutorial() {
    Click();
    if (UIManager::instance) UIManager::instance->GetBlockerItemTutorial();
    Show(tutorialWindow2ContinueButton);
    Hide(tutorialBlockerButton);
    Hide(tutorialNoneIcon);
    Show(tutorialBlockerIcon);
}

void ArcadeSpecificMenuItems::TutorialInventoryClose() {
    Click();
    Hide(tutorialWindow1);
    Hide(tutorialWindow2);
    if (UIManager::instance) UIManager::instance->tutorialActive = true;
}

void ArcadeSpecificMenuItems::Tutorial3Close() {
    Click();
    Hide(tutorialWindow3);
    Hide(tutorialLimitPanel);
    tutItemButtonActive = false;
    Hide(tutorialItemButtonExtraFrame);
    if (UIManager::instance) UIManager::instance->tutorialActive = true;
    if (auto* d = DataManager::data.get()) {
        d->instPanelsActive[kItemTutorialPanel] = false;
        d->tutActive = false;
    }
    SaveData();
}

void ArcadeSpecificMenuItems::OpenItemWon(int32_t prize) {
    Show(itemWonPanel);
    if (prize < 1 || prize > 7) return;
    Ref<Object>* icons[] = {&slowPrize,   &widePrize,  &blockPrize, &multiPrize,
                            &magnetPrize, &shootPrize, &allPrize};
    for (int i = 0; i < 7; ++i) SetShown(*icons[i], i + 1 == prize);
}

void ArcadeSpecificMenuItems::RetryButtonsDeactivate() {
    PlaceRetryButtons();
    if (retryCount >= kMaxContinues) {
        Hide(retryBatsButton);
        Hide(retryVideoButton);
        Show(noRetryText);
    }
}

void ArcadeSpecificMenuItems::ChangeStartSpeed(float sliderSpeed) {
    startSpeedSliderValue = sliderSpeed;
    SettingsStore::Game().SetInt(kBallSpeedKey, static_cast<int>(std::trunc(sliderSpeed)));
}

}  // namespace gb
