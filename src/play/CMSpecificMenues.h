#pragma once
// Challenge mode extras: once level 1-20 is finished, every game over may drop one of the six
// items, with a chance that grows with the score; the drop-rate line, the rewarded-video boost
// counter and their panels. One per Challenge scene, reached through `instance`.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class Label;

class CMSpecificMenues : public Single<CMSpecificMenues> {
public:
    Ref<Object> itemText, infoButtonPause, infoButtonInst, infoButtonGO;
    Ref<Object> ratePanel;
    Ref<Object> videoAdTextwButtonPause, videoAdTextwButtonGO;
    Ref<Object> showItemWonPanel;
    Ref<Object> watchedVideoPanel;
    Ref<Object> adFailPanel;
    Ref<Object> adBoostCountPanelPause, adBoostCountPanelGO;
    Ref<Object> permaBoostFrame, permaBoostFrameGO;
    Ref<Object> noConnectionFrame, noConnectionFrameGO;
    Ref<Label> dropRatePause, dropRateGO;
    Ref<Label> adBoostCountDownPause, adBoostCountDownGO;
    bool adBoostActive = false;
    Ref<Object> SlowBallIcon, BigPaddleIcon, BlockerRingIcon, ExtraBallsIcon, MagnetIcon, ShootIcon;
    Ref<Label> ItemText;
    float CMDropRate = 0;     ///< drop chance of this game over, in draws of 99
    int32_t CMDropCalc = 0;   ///< the draw, 0..98
    int32_t itemDropped = 0;  ///< item kind won, 1..6
    bool itemWon = false;

    GB_INSPECT(CMSpecificMenues, adBoostActive, CMDropRate, CMDropCalc, itemDropped, itemWon)

    /// Becomes `instance` (a later duplicate removes itself); itemWon = false.
    void Awake() override;
    /// Shows the drop notices and video offers only when drops are available; zeroes the boost.
    void Start() override;
    /// Pays a finished boost video, follows the video service's readiness and failures.
    void Update() override;

    /// A Challenge game over with drops available: draws and awards the drop, counts the boost.
    void CMItemDrop();
    void OpenRatePanel();
    void CloseRatePanel();
    void CloseItemWonPanel();
    void CloseAdFailPanel();
    void CloseAdPanel();
    /// Asks for a rewarded video that sets the boost counter to 10.
    void StartRewardedVideoAdBoost();

    void ChangeRateText();
    void ChangeAdBoostCounterText();
    /// Adds item `kind` (1..6) to the inventory, shows it, saves.
    void AwardWonItem(int32_t kind);

    /// Level 1-20 has at least one star.
    static bool DropsAvailable();
    /// The drop chance of a game over at `score`: -1 below 5, 4 x score up to 25, else 100.
    static float DropRate(float score);
};

}  // namespace gb
