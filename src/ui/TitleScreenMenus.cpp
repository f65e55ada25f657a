/*
 * Runs the title screen's windows, purchases, rewards, agreements and settings. Start sets the
 * first panels from the saved records, button handlers change and save those records, and Update
 * redraws the counters from them each frame. A rewarded video spans both: StartRewardedVideoNormal
 * notes the amount, and Update pays it once the ad manager raises its success flag. Reading an
 * agreement also goes through Update, where FollowScroll watches the bars and brings up the
 * buttons. policyDeclineType and optionsTACPrivacy tell the first agreement flow from the one
 * opened through the options.
 */
#include "ui/TitleScreenMenus.h"

#include <array>
#include <cstring>

#include "ads/VideoAdManager.h"
#include "platform/core/Services.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextFormat.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollBar.h"
#include "state/DataManager.h"
#include "state/LifeTimerRewards.h"
#include "state/TimerDataManager.h"
#include "ui/HudAccess.h"

namespace gb {

using namespace hud;

namespace {

// Setting key for the ad choice: 0 is personalized, 1 is non-personalized, and an absent value is
// read as -1, which makes Start ask.
constexpr const char* kNpa = "npa";
// Below this a document counts as read to its end (the bar runs from 1 at the top to 0).
constexpr float kReadToEnd = 0.001f;
// ChooseLanguage saves the index into this list, so reordering the entries would change what an
// already saved setting means.
constexpr std::array<const char*, 4> kLanguages{"en", "de", "fr", "es"};

// This and the two accessors below can give null, so callers test the result before using it.
DataManager* Data() {
    return DataManager::data.get();
}
TimerDataManager* Timers() {
    return TimerDataManager::instance.get();
}
void SaveData() {
    if (Data()) Data()->Save();
}
void SaveTimers() {
    if (Timers()) Timers()->SaveTimers();
}
VideoAdManager* Ads() {
    return VideoAdManager::instance.get();
}
void SetBar(const Ref<ScrollBar>& bar, float v) {
    if (bar) bar->SetValue(v);
}
float BarValue(const Ref<ScrollBar>& bar, float fallback) {
    return bar ? bar->value() : fallback;
}

/// A title item number's counter, picture and shared name.
struct TitleItem {
    // Pointers to members rather than addresses, so one constant table serves whichever record and
    // menu exist at run time.
    int DataManager::*count;
    Ref<Object> TitleScreenMenus::*icon;
    const char* name;
};
// Order matters: GetItems takes a number from 1 and reads entry number - 1, so 3 is the Barrier
// Ring.
constexpr std::array<TitleItem, 6> kTitleItems{{
    {&DataManager::slowBalls, &TitleScreenMenus::SlowBallIcon, "Slow Balls"},
    {&DataManager::bigPaddles, &TitleScreenMenus::BigPaddleIcon, "Wide Paddle"},
    {&DataManager::blockRings, &TitleScreenMenus::BlockerRingIcon, "Barrier Ring"},
    {&DataManager::extraBalls, &TitleScreenMenus::ExtraBallsIcon, "Multi-Ball"},
    {&DataManager::magnets, &TitleScreenMenus::MagnetIcon, "Magnet Paddle"},
    {&DataManager::paddleShots, &TitleScreenMenus::ShootIcon, "Paddle Shots"},
}};

// Hearts fill from h3 towards h1: 1 life shows h3, 2 show h3 and h2, 3 show all. A count outside 1
// to 3 shows none.
void ShowHearts(int lives, const Ref<Object>& h1, const Ref<Object>& h2, const Ref<Object>& h3) {
    SetShown(h3, lives >= 1 && lives <= 3);
    SetShown(h2, lives == 2 || lives == 3);
    SetShown(h1, lives == 3);
}

/// The frame's colour with green and blue full for an agreed document, zero for one that is not.
Color AgreementColour(Color start, bool agreed) {
    const float level = agreed ? 255.0f : 0.0f;
    return Color{start.r, level, level, start.a};
}

}  // namespace

void TitleScreenMenus::Start() {
    // The scale is shared by all scenes, so one that was paused or slowed before this one would
    // otherwise carry over.
    Time::timeScale = 1;

    // A missing bar counts as standing at the top, so its document is not taken as read.
    privacyScrollPos = BarValue(privacyScroll, 1);
    tacScrollPos = BarValue(tacScroll, 1);
    for (auto* o :
         {&privacyButtons, &tacButtons, &tacCloseButton, &privacyCloseButton, &termsDeclinePanel})
        Hide(*o);
    // In the first agreement flow, reaching the end of a document brings up its close button
    // instead of the accept and decline buttons.
    optionsTACPrivacy = false;

    DataManager* d = Data();
    // Both agreements are needed to skip the panel; a missing player record counts as not agreed.
    if (d && d->policyAgreed && d->termsAgreed) {
        Hide(tacPrivacyPanel);
    } else {
        Show(tacPrivacyPanel);
        Show(privacyScrollText);
        Show(tacScrollText);
        // Type 1 makes a decline only show the warning panel; type 2, set when the options open,
        // makes it withdraw the stored agreement.
        policyDeclineType = 1;
        GB_INVOKE(FixScrolls, 0.1f);
    }
    if (consentAcceptButton) consentAcceptButton->interactable = privacyRead && tacRead;

    const int npa = SettingsStore::Game().GetInt(kNpa, -1);
    if (npa == -1) {
        Show(adSettingPanel);
        Hide(personalizedText);
        Hide(nonPersonalizedText);
    } else {
        Hide(adSettingPanel);
        if (npa == 0) {
            Show(personalizedText);
            Hide(nonPersonalizedText);
            // The saved choice is passed to the ad manager again on each start of this screen, not
            // only when the player makes it.
            if (Ads()) Ads()->ConfirmConsent();
        } else if (npa == 1) {
            Show(nonPersonalizedText);
            Hide(personalizedText);
            if (Ads()) Ads()->DeclineConsent();
        }
    }

    // Kept because Update overwrites the frames' colours and needs the original red and alpha each
    // time; white stands in for a missing frame.
    temp1 = policyOptionsButtonFrame ? policyOptionsButtonFrame->color : Color{1, 1, 1, 1};
    temp2 = termsOptionsButtonFrame ? termsOptionsButtonFrame->color : Color{1, 1, 1, 1};

    Hide(MiniGameMenu);
    // A rank above 0 in this one entry swaps both lock panels for the inventory border. Without a
    // player record everything stays locked.
    const bool finaleDone = d && d->ArcCompletionRank[0][19] > 0;
    SetShown(InventoryLockPanel, !finaleDone);
    SetShown(ItemLockPanel, !finaleDone);
    SetShown(inventoryBorder, finaleDone);

    TimerDataManager* t = Timers();
    // Reaching the limit already counts as used up: with a limit of 3, two watched ads leave this
    // false and the third makes it true.
    const bool videosUsed = t && d && t->adsWatched >= d->normalAdLimit;
    SetShown(VideoLockPanel, videosUsed);
    SetShown(VideoLockPanel2, videosUsed);
    SetShown(dailyBatsButton, t && t->dailyRewardAvail);
    Hide(videoBatsButton);
    // Stays away for good once CloseLevelChoiceWindow(9) has stored that it was seen.
    SetShown(uninstallWarningPanel, d && !d->uninstallLostProgressCheck);

    for (auto* o : {&GetHeartsPanel, &FullHeartsPanel, &ConfirmHeartsPanel,
                    &NotEnoughBatteriesPanel, &WatchVideoPanel, &GetItemsPanel, &ConfirmItemPanel,
                    &HelpPanel, &OptionPanel, &AdFailPanel, &dailyConfirmPanel})
        Hide(*o);

    if (d) {
        SetText(dailyRewardText, FormatInt(d->dailyReward));
        SetText(chillScore, ScoreLine("Score:", d->zenScore));
        SetText(chalScore, ScoreLine("High Score:", d->cmScore));
    }
}

void TitleScreenMenus::Update() {
    DataManager* d = Data();
    TimerDataManager* t = Timers();
    LifeTimerRewards* countdown = LifeTimerRewards::instance.get();
    if (countdown) SetText(LifeTimeText, countdown->timerString);
    // Without timer data the count is 0, so no heart shows.
    ShowHearts(t ? t->lives : 0, inHeart1, inHeart2, inHeart3);

    if (engine().input().GetKeyDown(Key::Escape)) Show(QuitPanel);

    // Polled every frame, so handlers that buy or award something need not refresh these texts.
    if (d) {
        SetText(BatteryCountText, FormatInt(d->coins));
        SetText(slowBallsInvText, "x " + FormatInt(d->slowBalls));
        SetText(bigPaddleInvText, "x" + FormatInt(d->bigPaddles));
        SetText(blockRingInvText, "x " + FormatInt(d->blockRings));
        SetText(extraBallsInvText, "x " + FormatInt(d->extraBalls));
        SetText(magnetInvText, "x " + FormatInt(d->magnets));
        SetText(paddleShootInvText, "x " + FormatInt(d->paddleShots));
    }

    Hide(videoBatsButton);
    if (t && t->dailyRewardAvail) {
        Show(dailyBatsButton);
    } else {
        Hide(dailyBatsButton);
        Show(VideoLockPanel);
        if (countdown) SetText(freeBatLockText, countdown->dailyTimerString);
    }

    if (VideoAdManager* ads = Ads()) {
        // The flag works as a one-time message: it is cleared below, or the same video would pay
        // again on the next frame.
        if (ads->adSuccess) {
            if (d) {
                // Set by StartRewardedVideoNormal when the video was requested.
                d->coins += batteriesGained;
                d->Save();
            }
            CountAd();
            ads->adSuccess = false;
            Show(WatchVideoPanel);
            // The counter was already written earlier in this frame with the old balance, so it is
            // written again to include the reward.
            if (d) SetText(BatteryCountText, FormatInt(d->coins));
        }
        if (ads->showAdFail) {
            Show(AdFailPanel);
            ads->showAdFail = false;
        }
    }

    FollowScroll(privacyPanel, privacyScroll, privacyScrollPos, privacyScrollText, privacyButtons,
                 privacyCloseButton, privacyRead);
    FollowScroll(tacPanel, tacScroll, tacScrollPos, tacScrollText, tacButtons, tacCloseButton,
                 tacRead);
    // Both documents must have been read to the end before the accept button responds.
    if (consentAcceptButton) consentAcceptButton->interactable = privacyRead && tacRead;

    // The frames are coloured only while the options are open, and follow a changed agreement on
    // the next frame.
    if (IsShown(OptionPanel) && d) {
        if (policyOptionsButtonFrame)
            policyOptionsButtonFrame->color = AgreementColour(temp1, d->policyAgreed);
        if (termsOptionsButtonFrame)
            termsOptionsButtonFrame->color = AgreementColour(temp2, d->termsAgreed);
    }
}

// Follows one document while its panel is open. Once the bar reaches the end it hides the scroll
// hint, shows the buttons or the close button, and sets read. Nothing here clears read, so
// scrolling back up does not undo it.
void TitleScreenMenus::FollowScroll(const Ref<Object>& panel, const Ref<ScrollBar>& bar, float& pos,
                                    const Ref<Object>& hint, const Ref<Object>& buttons,
                                    const Ref<Object>& closeButton, bool& read) {
    if (!IsShown(panel)) return;
    // Without a bar the last position stands.
    pos = BarValue(bar, pos);
    // The small margin absorbs rounding in the bar's value: 0.0005 counts as the end, 0.02 does
    // not.
    if (pos >= kReadToEnd) return;
    Hide(hint);
    Show(optionsTACPrivacy ? buttons : closeButton);
    read = true;
}

void TitleScreenMenus::OpenAreaWindow(int32_t menuButton) {
    Click();
    switch (menuButton) {
        case 1:
            Show(MiniGameMenu);
            break;
        case 3:
            // Missing timer data is treated like full hearts.
            if (Timers() && Timers()->lives < 3)
                Show(GetHeartsPanel);
            else
                Show(FullHeartsPanel);
            break;
        case 5:
            Show(WatchVideoPanel);
            break;
        case 6:
            Show(GetItemsPanel);
            break;
        case 7:
            Show(HelpPanel);
            break;
        case 8:
            Show(OptionPanel);
            // From here on a decline withdraws the stored agreement instead of only showing the
            // warning.
            policyDeclineType = 2;
            SetBar(privacyScroll, 1);
            SetBar(tacScroll, 1);
            // Moved together with the bars, so the stored positions do not keep the end of an
            // earlier reading.
            privacyScrollPos = tacScrollPos = 1;
            Hide(privacyScrollText);
            Hide(tacScrollText);
            // Reached from the options, a document can be accepted or declined without scrolling
            // through it first.
            Show(privacyButtons);
            Show(tacButtons);
            optionsTACPrivacy = true;
            break;
        case 10:
            Show(HelpPanel2);
            break;
        case 11:
            Show(HelpPanel3);
            break;
        case 12:
            Show(HelpPanel4);
            break;
        case 13:
            Show(HelpPanel5);
            break;
        case 20:
            Show(creditsPanel);
            break;
        default:
            break;
    }
}

// The number names a group of windows rather than one: 1 closes the menu and help pages, 3 the
// shop, heart and ad windows. Unlisted numbers only make the click.
void TitleScreenMenus::CloseLevelChoiceWindow(int32_t level) {
    Click();
    switch (level) {
        case 1:
            for (auto* o : {&MiniGameMenu, &HelpPanel, &HelpPanel2, &HelpPanel3, &HelpPanel4,
                            &HelpPanel5, &creditsPanel})
                Hide(*o);
            break;
        case 2:
            Hide(GetItemsPanel);
            Hide(NotEnoughBatteriesPanel);
            break;
        case 3:
            for (auto* o : {&dailyConfirmPanel, &ConfirmHeartsPanel, &GetHeartsPanel,
                            &NotEnoughBatteriesPanel, &FullHeartsPanel, &WatchVideoPanel,
                            &ConfirmItemPanel, &AdFailPanel, &GetItemsPanel})
                Hide(*o);
            break;
        // These four all close every numbered help page but leave HelpPanel, from which the player
        // came, open.
        case 5:
        case 6:
        case 7:
        case 8:
            for (auto* o : {&HelpPanel2, &HelpPanel3, &HelpPanel4, &HelpPanel5}) Hide(*o);
            break;
        case 9:
            Hide(uninstallWarningPanel);
            // Stored so that Start does not show the warning again.
            if (Data()) Data()->uninstallLostProgressCheck = true;
            SaveData();
            break;
        default:
            break;
    }
}

void TitleScreenMenus::GetLives() {
    Click();
    DataManager* d = Data();
    TimerDataManager* t = Timers();
    if (!d || !t) return;
    // Tested before the price, so a player with full hearts is never charged.
    if (t->lives > 2) {
        Show(FullHeartsPanel);
    } else if (d->coins >= d->heartCost) {
        d->coins -= d->heartCost;
        // At most 2 lives get this far, so the sum stays within 3; the cap keeps that limit in
        // plain sight.
        t->lives = std::min(3, t->lives + 1);
        // The purchase touches two records, coins in one and lives in the other, so both are
        // saved.
        d->Save();
        t->SaveTimers();
        Show(ConfirmHeartsPanel);
    } else {
        Show(NotEnoughBatteriesPanel);
    }
}

void TitleScreenMenus::GetDailyReward() {
    Click();
    if (Data()) Data()->coins += Data()->dailyReward;
    Show(dailyConfirmPanel);
    if (Timers()) Timers()->ResetDailyTimer();
    SaveData();
    SaveTimers();
}

void TitleScreenMenus::StartRewardedVideoNormal() {
    Click();
    if (Ads()) Ads()->ShowAd();
    // Only noted here; Update adds it to the coins after the ad manager reports success, so a
    // video that fails pays nothing.
    batteriesGained = Data() ? Data()->normalAdReward : 0;
    SetText(normalAdRewardText, FormatInt(batteriesGained));
}

void TitleScreenMenus::AdFinish() {
    Click();
    Hide(WatchVideoPanel);
    CloseLevelChoiceWindow(3);
}

// Counts a finished video. The timer is reset only when the count goes from 0 to 1, so the second
// and later videos leave it running.
void TitleScreenMenus::CountAd() {
    TimerDataManager* t = Timers();
    if (!t) return;
    t->adsWatched += 1;
    if (t->adsWatched == 1) t->ResetAdTimer();
    t->SaveTimers();
}

void TitleScreenMenus::GetItems(int32_t items) {
    Click();
    DataManager* d = Data();
    // Guards the table lookup below: only 1 to 6 have an entry.
    if (!d || items < 1 || items > static_cast<int32_t>(kTitleItems.size())) return;
    if (d->coins < d->itemCost) {
        Show(NotEnoughBatteriesPanel);
        return;
    }
    const TitleItem& item = kTitleItems[static_cast<size_t>(items - 1)];
    Show(ConfirmItemPanel);
    SetKey(ItemText, item.name);
    // Comparing addresses within the table leaves exactly one picture shown, whichever item was
    // bought before.
    for (const TitleItem& other : kTitleItems) SetShown(this->*other.icon, &other == &item);
    // Applies the entry's member pointer to the live record, so buying item 1 raises slowBalls.
    d->*item.count += 1;
    d->coins -= d->itemCost;
    d->Save();
}

void TitleScreenMenus::CloseCreditsPanel() {
    Click();
    Hide(creditsPanel);
}

void TitleScreenMenus::CloseQuitMenu() {
    Click();
    Hide(QuitPanel);
}

void TitleScreenMenus::QuitGame() {
    engine().Quit();
}

void TitleScreenMenus::OpenPrivacy() {
    Click();
    Show(privacyPanel);
    // Schedules the return to the top shortly after the panel opens instead of doing it at once.
    GB_INVOKE(FixScrolls, 0.1f);
}

void TitleScreenMenus::OpenTAC() {
    Click();
    Show(tacPanel);
    GB_INVOKE(FixScrolls, 0.1f);
}

void TitleScreenMenus::ClosePrivacy() {
    Click();
    Hide(privacyPanel);
}

void TitleScreenMenus::CloseTAC() {
    Click();
    Hide(tacPanel);
}

void TitleScreenMenus::PolicyAccept() {
    Click();
    if (Data()) Data()->policyAgreed = true;
    SaveData();
    Hide(privacyPanel);
    Hide(tacPrivacyPanel);
}

void TitleScreenMenus::TACAccept() {
    Click();
    if (Data()) Data()->termsAgreed = true;
    SaveData();
    Hide(tacPanel);
    Hide(tacPrivacyPanel);
}

void TitleScreenMenus::PolicyDecline() {
    Click();
    if (policyDeclineType == 2) {
        if (Data()) Data()->policyAgreed = false;
        SaveData();
        Hide(privacyPanel);
    } else {
        // In the first flow nothing is stored; the player only sees the warning and the document
        // stays open.
        Show(termsDeclinePanel);
    }
}

void TitleScreenMenus::TACDecline() {
    Click();
    if (policyDeclineType == 2) {
        if (Data()) Data()->termsAgreed = false;
        SaveData();
        Hide(tacPanel);
    } else {
        Show(termsDeclinePanel);
    }
}

void TitleScreenMenus::ClosePolicyDecline() {
    Click();
    Hide(termsDeclinePanel);
}

void TitleScreenMenus::OpenAdSettingsPanel() {
    Click();
    Show(adSettingPanel);
}

void TitleScreenMenus::AcceptPersonalizedAds() {
    Click();
    // Stored under the same values Start reads back, so the panel does not come up by itself next
    // time.
    SettingsStore::Game().SetInt(kNpa, 0);
    Show(personalizedText);
    Hide(nonPersonalizedText);
    Hide(adSettingPanel);
    if (Ads()) Ads()->ConfirmConsent();
}

void TitleScreenMenus::DeclinePersonalizedAds() {
    Click();
    SettingsStore::Game().SetInt(kNpa, 1);
    Show(nonPersonalizedText);
    Hide(personalizedText);
    Hide(adSettingPanel);
    if (Ads()) Ads()->DeclineConsent();
}

// The options close only while both agreements stand; after withdrawing either, the player gets
// the warning and the options stay open.
void TitleScreenMenus::CloseOptionPanel() {
    Click();
    if (Data() && Data()->termsAgreed && Data()->policyAgreed)
        Hide(OptionPanel);
    else
        Show(termsDeclinePanel);
}

// Returns both documents to the top, bars and stored positions alike, whichever one was opened.
// What has been read stays read.
void TitleScreenMenus::FixScrolls() {
    privacyScrollPos = 1;
    SetBar(privacyScroll, 1);
    tacScrollPos = 1;
    SetBar(tacScroll, 1);
}

// Gives null for a number outside the list, which callers must check: 2 gives "fr", 4 gives null.
const char* TitleScreenMenus::LanguageCode(int32_t language) {
    if (language < 0 || language >= static_cast<int32_t>(kLanguages.size())) return nullptr;
    return kLanguages[static_cast<size_t>(language)];
}

void TitleScreenMenus::ChooseLanguage(int32_t language) {
    Click();
    const char* code = LanguageCode(language);
    // An unknown number leaves both the saved setting and the current language untouched.
    if (!code) return;
    SettingsStore::Game().SetInt(kLanguageKey, language);
    // A missing or broken translation file falls back to English inside SetLanguage.
    Localization::Instance().SetLanguage(code, Platform().localeDir);
}

}  // namespace gb
