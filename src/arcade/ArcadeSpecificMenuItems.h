#pragma once
// The arcade-only parts of a level's menus: the start panel with the star targets and the
// starting ball speed, the game-over continue for batteries (five per visit), the item windows,
// the not-enough-batteries window and the one-time item tutorial. Reached through `instance`.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class Label;
class Slider;

class ArcadeSpecificMenuItems : public Single<ArcadeSpecificMenuItems> {
public:
    static constexpr int kMaxContinues = 5;

    int32_t bonusBats = 0;             ///< written by the level result
    float startSpeedSliderValue = 3;   ///< starting ball speed, read by the ball
    bool itemPanelSwitch = false;      ///< the inventory window is open
    int32_t batCost = 0;               ///< price that opened the not-enough-batteries window
    int32_t retryCount = 0;            ///< continues bought in this visit
    float itemButtonTimer = 0;         ///< phase of the tutorial's pulsing item button, 0..2 s
    bool tutItemButtonActive = false;  ///< the tutorial's item button is pulsing

    // Interface objects of the level scene.
    Ref<Label> continueCostText, heartCostText;
    Ref<Object> retryBatsButton, retryVideoButton, noRetryText;
    Ref<Object> levelCompletePanel1;
    Ref<Object> bonusBatButtonCover, bonusBatsNoConnectionCover, freeBatsNoConnectionCover;
    Ref<Object> freeBatsFrame;
    Ref<Object> inventoryHelpPanel, watchedVideoPanel, itemWonPanel, itemHelpPanel, getItemsPanel;
    Ref<Object> NEBPanel, purchaseItemPanel, GOPanel;
    Ref<Object> unlockItemText;
    Ref<Label> star1Score, star2Score, star3Score;
    Ref<Object> tutorialWindow1, tutorialWindow2, tutorialWindow3;
    Ref<Object> tutorialWindow2ContinueButton, tutorialItemButtonExtraFrame, tutorialLimitPanel;
    Ref<Object> tutorialBlockerButton, tutorialNoneIcon, tutorialBlockerIcon;
    Ref<Object> tutorialItemButton;  ///< the item button that pulses during the tutorial
    Ref<Object> speedSliderContainer;
    Ref<Slider> startSpeedSlider;
    Ref<Object> slowPrize, widePrize, blockPrize, multiPrize, magnetPrize, shootPrize, allPrize;

    GB_INSPECT(ArcadeSpecificMenuItems, bonusBats, startSpeedSliderValue, itemPanelSwitch, batCost,
               retryCount, itemButtonTimer, tutItemButtonActive)

    /// Becomes `instance` if no live one exists.
    void Awake() override;
    /// Start panel texts, hidden windows, the item tutorial and the stored ball speed.
    void Start() override;
    /// Keeps the retry buttons placed and pulses the tutorial's item button.
    void Update() override;

    /// Continue with an extra paddle for arcadeLife batteries.
    void GetPaddles();
    /// The round manager's Retry (which clicks itself).
    void Retry();
    void CloseCLPanel1();
    void SwitchItemsPanel();
    void InventoryHelp();
    void InventoryHelpClose();
    void OpenItemHelp();
    void CloseItemHelp();
    void CloseItemWon();
    /// Hides NEBPanel and purchaseItemPanel.
    void CloseBatteryPanels();
    /// Hides NEBPanel, and purchaseItemPanel too while the item stays unaffordable.
    void OptionalCloseBatteryPanels();
    void CloseAdFailPanel();
    void SkipTutorial();
    void OpenTutorialInventory();
    void BlockerSelectedTutorial();
    void TutorialInventoryClose();
    void Tutorial3Close();

    /// Shows the item-won window with prize icon 1..7 (no click sound).
    void OpenItemWon(int32_t prize);
    /// At arcade game over: places the continue button, or shows noRetryText after five.
    void RetryButtonsDeactivate();
    /// Start panel slider handler: stores the starting speed in "ballSpeed".
    void ChangeStartSpeed(float sliderSpeed);

private:
    void PlaceRetryButtons();
};

}  // namespace gb
