#pragma once
// The title screen (scene 2): the windows opened from its buttons (Chill and Challenge menu,
// hearts, items, daily reward, rewarded video, help pages, options, credits, quit), the battery,
// heart and item counts, the first-start consent flow for the privacy policy, the terms and
// personalised adverts, the one-time uninstall warning, and the Escape key.

#include <cstdint>
#include <string>

#include "platform/core/Core.h"

namespace gb {

class Button;
class Image;
class Label;
class ScrollBar;

class TitleScreenMenus : public Behaviour {
public:
    Ref<Object> MiniGameMenu;
    Ref<Object> InventoryLockPanel, inventoryBorder, ItemLockPanel;
    Ref<Object> GetHeartsPanel, FullHeartsPanel, ConfirmHeartsPanel;
    Ref<Object> NotEnoughBatteriesPanel;
    Ref<Object> WatchVideoPanel;
    Ref<Object> GetItemsPanel;
    Ref<Object> ConfirmItemPanel;
    Ref<Object> SlowBallIcon, BigPaddleIcon, BlockerRingIcon, ExtraBallsIcon, MagnetIcon, ShootIcon;
    Ref<Object> HelpPanel, HelpPanel2, HelpPanel3, HelpPanel4, HelpPanel5;
    Ref<Object> OptionPanel;
    Ref<Object> dailyBatsButton;
    Ref<Object> videoBatsButton;  ///< kept hidden
    Ref<Object> VideoLockPanel, VideoLockPanel2;
    Ref<Object> AdFailPanel;
    Ref<Object> creditsPanel, QuitPanel;
    Ref<Object> dailyConfirmPanel;
    Ref<Object> personalizedText, nonPersonalizedText;
    Ref<Label> LifeTimeText;
    Ref<Label> BatteryCountText;
    Ref<Label> ItemText;
    Ref<Label> slowBallsInvText, bigPaddleInvText, blockRingInvText, extraBallsInvText,
        magnetInvText, paddleShootInvText;
    Ref<Label> freeBatLockText;
    Ref<Label> normalAdRewardText, dailyRewardText;
    Ref<Label> chillScore, chalScore;
    Ref<Object> inHeart1, inHeart2, inHeart3;
    Ref<Object> tacPrivacyPanel;
    bool optionsTACPrivacy = false;
    Ref<Object> privacyPanel, privacyScrollText, privacyButtons, privacyCloseButton;
    Ref<ScrollBar> privacyScroll;  ///< 1 = top, 0 = bottom
    float privacyScrollPos = 0;
    Ref<Object> tacPanel, tacScrollText, tacButtons, tacCloseButton;
    Ref<ScrollBar> tacScroll;
    float tacScrollPos = 0;
    Ref<Image> policyOptionsButtonFrame, termsOptionsButtonFrame;
    Color temp1, temp2;
    Ref<Object> termsDeclinePanel;
    int32_t policyDeclineType = 0;  ///< 1 first-start flow, 2 options flow
    Ref<Object> uninstallWarningPanel;
    Ref<Object> adSettingPanel;
    int32_t batteriesGained = 0;

    // The first-start window's accept button takes both agreements at once; it opens only
    // once both documents have been read to their end in this visit.
    Ref<Button> consentAcceptButton;
    bool privacyRead = false, tacRead = false;

    GB_INSPECT(TitleScreenMenus, optionsTACPrivacy, privacyScrollPos, tacScrollPos, temp1, temp2,
               policyDeclineType, batteriesGained, privacyRead, tacRead)

    /// Sets up the windows, the consent flow and the counts for this visit.
    void Start() override;
    /// Counts and countdowns, hearts, the Escape key, advert results, document reading and the
    /// options' document frames.
    void Update() override;

    /// Opens a window by menu number (1 modes, 3 hearts, 5 video, 6 items, 7 and 10..13 help,
    /// 8 options, 20 credits); other numbers do nothing.
    void OpenAreaWindow(int32_t menuButton);
    /// Closes a group of windows by number (1, 2, 3, 5..8, 9 the uninstall warning).
    void CloseLevelChoiceWindow(int32_t level);
    /// Buys one heart for heartCost batteries.
    void GetLives();
    /// Pays the daily reward and restarts its timer.
    void GetDailyReward();
    /// Asks for a rewarded video; the payout follows in the frame step.
    void StartRewardedVideoNormal();
    /// Closes the video window and the resource windows.
    void AdFinish();
    /// Counts one watched video (no click).
    void CountAd();
    /// Buys one item by title item number (1 Slow Balls .. 6 Paddle Shots).
    void GetItems(int32_t items);
    void CloseCreditsPanel();
    void CloseQuitMenu();
    /// Quits the application without saving first (no click).
    void QuitGame();
    void OpenPrivacy();
    void OpenTAC();
    void ClosePrivacy();
    void CloseTAC();
    void PolicyAccept();
    void TACAccept();
    void PolicyDecline();
    void TACDecline();
    void ClosePolicyDecline();
    void OpenAdSettingsPanel();
    void AcceptPersonalizedAds();
    void DeclinePersonalizedAds();
    /// Hides the options only while both documents are agreed; otherwise shows the notice.
    void CloseOptionPanel();
    /// Both documents back to the top (no click).
    void FixScrolls();
    /// Switches the language of every text (0 English, 1 German, 2 French, 3 Spanish) and keeps the choice.
    void ChooseLanguage(int32_t language);

    /// The settings key of the chosen language, and the codes by index.
    static constexpr const char* kLanguageKey = "language";
    static const char* LanguageCode(int32_t language);

private:
    void FollowScroll(const Ref<Object>& panel, const Ref<ScrollBar>& bar, float& pos,
                      const Ref<Object>& hint, const Ref<Object>& buttons,
                      const Ref<Object>& closeButton, bool& read);
};

}  // namespace gb
