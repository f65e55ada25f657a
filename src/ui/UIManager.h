#pragma once
// The head-up display and menu controller of a round: owns the pause state (and through it the
// time scale), leaving the round, the Chill speed slider, the best-score reset, and in arcade
// levels choosing, buying and launching items, buying hearts, the power-up indicators and the
// advert lock. One per play scene, reached through `instance`.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class Label;
class Slider;

class UIManager : public Single<UIManager> {
public:
    int32_t instPanelReference = 0;
    Ref<Object> pausePanel;  ///< also the round's start panel ("Begin!")
    Ref<Object> confirmPanel;
    Ref<Object> instPanel;
    Ref<Object> leaveRoundConfirmPanel;
    Ref<Object> VideoLockPanel;
    Ref<Object> ConfirmHeartsPanel;
    Ref<Object> NotEnoughBatteriesPanel;
    Ref<Object> GetHeartsPanel;
    Ref<Object> FullHeartsPanel;
    Ref<Object> PU2, PU3, PU4, PU5;  ///< power-up indicators of kinds 2..5
    Color paddleWidthColor{1, 1, 1, 1}, speedColor{1, 1, 1, 1};
    Ref<Label> ConfirmLeaveRoundButtonText;
    Ref<Label> BatteryCountText;
    Ref<Slider> zenSlider;
    bool isPaused = true;
    int32_t openWhichMenu = 0;  ///< 1 title screen, 2 arcade choice screen
    float sliderValue = 0;      ///< Chill speed position 0..4, read by the ball
    Ref<Label> continueButtonText;
    Ref<Label> zenSpeedValue;
    Ref<Label> AdLockText;
    Ref<Object> pauseMenuItemButton;
    Ref<Object> wideChosen, slowChosen, blockChosen, multiChosen, magnetChosen, shootChosen,
        noneChosen;
    Ref<Label> slowBallsInvText, bigPaddleInvText, blockRingInvText, extraBallsInvText,
        magnetInvText, paddleShootInvText;
    Ref<Object> wideChosenPause, slowChosenPause, blockChosenPause, multiChosenPause,
        magnetChosenPause, shootChosenPause, noneChosenPause;
    Ref<Object> PowerUpButton;
    Ref<Object> powerUpButtonTemp;
    Ref<Object> wideChosenIcon, slowChosenIcon, blockChosenIcon, multiChosenIcon, magnetChosenIcon,
        shootChosenIcon, noneChosenIcon;
    Ref<Object> PurchaseItemPanel;
    Ref<Object> SlowBallIcon, BigPaddleIcon, BlockerRingIcon, ExtraBallsIcon, MagnetIcon, ShootIcon;
    Ref<Label> ItemText;
    Ref<Label> itemButtonCostText;
    int32_t itemIndex = 0;  ///< item number (1..6) of the item on PurchaseItemPanel
    bool itemWindowCheck = false;
    Ref<Object> confirmItemPurchasePanel;
    Ref<Object> boughtSlowBallIcon, boughtBigPaddleIcon, boughtBlockerRingIcon,
        boughtExtraBallsIcon, boughtMagnetIcon, boughtShootIcon;
    Ref<Label> itemBoughtText;
    int32_t sceneIndex = 0;
    int32_t storedPowerUp = 0;  ///< effect kind chosen for launch; 0 none
    bool confirmState = false;
    bool tutorialActive = false;  ///< an arcade tutorial drives the item; launching keeps it

    GB_INSPECT(UIManager, instPanelReference, paddleWidthColor, speedColor, isPaused, openWhichMenu,
               sliderValue, itemIndex, itemWindowCheck, sceneIndex, storedPowerUp, confirmState,
               tutorialActive)

    /// Registers as `instance` (a duplicate removes itself); opens paused at time scale 0.
    void Awake() override;
    /// Hides and shows the scene's panels and markers for the mode, sets the count texts.
    void Start() override;
    /// Time scale from the pause state, the Escape key, and the arcade indicators.
    void Update() override;
    /// Losing focus during a running round pauses it as the pause button would (no click).
    void OnApplicationFocus(bool focused) override;

    /// Time scale 0 and pause panel shown when `state`; time scale 1 and panel hidden otherwise.
    void PauseGame(bool state);
    /// Toggles the pause, or opens the hearts window in an arcade level with no hearts.
    void SwitchPaused();
    /// Leaves at once for the title screen (1) or the arcade choice screen (2); no heart paid.
    void OpenLeaveRoundPanel(int32_t whichMenu);
    /// Leaves for the title screen, asking first once the round has started.
    void OpenLeaveRoundPanelMM();
    /// Leaves for the arcade choice screen, asking first once the round has started.
    void OpenLeaveRoundPanelLS();
    /// Pays one heart and leaves for the chosen destination.
    void ConfirmGotoMenu();
    /// Loads the chosen destination (scene 6 with lastScene noted, else scene 2).
    void GoToMenu();
    /// Marks this round's instruction panel as seen.
    void InstPanelDeactive();
    /// Chill slider handler: stores the speed and shows its name.
    void getZenSpeed(float sliderSpeed);
    /// Opens or closes the best-score reset confirmation.
    void ConfirmReset();
    /// Clears the Chill (1) or Challenge (2) best score.
    void Reset(int32_t button);
    /// Restarts the Challenge round when the player holds any batteries.
    void ChallengeReset();
    /// Hides the three hearts panels.
    void CloseGetHeartsPanel();
    /// Buys one heart for heartCost batteries.
    void GetLives();
    /// Counts one watched advert.
    void CountAd();
    /// Loads the next arcade level, or the arcade choice screen after level 20.
    void LoadNextArcadeLevel();
    /// Chooses item kind 2, 4, 6, 7, 8 or 9 to launch (0 none), or offers to buy it.
    void GetPowerUp(int32_t powerUpType);
    /// Chooses the Barrier Ring regardless of its count (item tutorial).
    void GetBlockerItemTutorial();
    /// Starts the stored item's effect and consumes it (not during the tutorial).
    void ButtonPowerUpEngage();
    /// Offers item number 1..6 for batteries, or reports the shortfall.
    void GetItems(int32_t items);
    /// Buys the item on PurchaseItemPanel.
    void PurchaseItemsCompletion();
    /// Hides the purchase panels.
    void CloseItemConfirmPanel();
    /// Hides the not-enough-batteries window; reopens the item list offer if now affordable.
    void CloseNEBPanel();
    /// Hide the matching power-up indicator.
    void PU2End();
    void PU3End();
    void PU4End();
    void PU5End();

    /// An arcade level: sceneIndex above the player record's arcadeStartLevel.
    bool IsArcade() const;

private:
    // Item operations (UIManagerItems.cpp).
    void HideAllMarkers();
    void ShowNoHudItem();
    void ShowNoneMarkers();
    void ShowItemMarkers(int32_t kind);
    void ShowOnlyPicture(int32_t itemNumber);
    void RefreshCountTexts();
    void BlinkIndicator(Ref<Object>& indicator, Color& working, bool active, float duration,
                        float elapsed);
    void HandleEscape();
    void SetContinueText(const char* key);
    /// The not-enough-batteries window for a purchase of `price`, with the shortfall.
    void ReportShortfall(int32_t price);
};

}  // namespace gb
