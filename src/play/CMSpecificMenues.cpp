/*
 * Draws an item drop at the end of a Challenge round and keeps the boost counter, its texts and
 * its panels in step. CMItemDrop turns the score into a chance, draws a number, and on a win hands
 * a kind to AwardWonItem, which adds the item to the saved data. StartRewardedVideoAdBoost just
 * asks for a video; the result arrives later through flags on VideoAdManager that Update polls and
 * clears. The counter itself lives in DataManager, and BoostCounter reads it as 0 when there is no
 * data.
 */
#include "play/CMSpecificMenues.h"

#include <array>

#include "ads/VideoAdManager.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextFormat.h"
#include "play/GM.h"
#include "state/DataManager.h"
#include "ui/HudAccess.h"

namespace gb {

using namespace hud;

namespace {

constexpr int kBoostVideos = 10;

struct DropItem {
    int DataManager::*count;
    Ref<Object> CMSpecificMenues::*icon;
    const char* name;
};
// AwardWonItem indexes this table with kind minus 1, so the row order gives the numbers their
// meaning: kind 1 is Slow Balls, kind 6 is Paddle Shots. A new row also needs a wider draw in
// CMItemDrop.
constexpr std::array<DropItem, 6> kDropItems{{
    {&DataManager::slowBalls, &CMSpecificMenues::SlowBallIcon, "Slow Balls"},
    {&DataManager::bigPaddles, &CMSpecificMenues::BigPaddleIcon, "Wide Paddle"},
    {&DataManager::blockRings, &CMSpecificMenues::BlockerRingIcon, "Barrier Ring"},
    {&DataManager::extraBalls, &CMSpecificMenues::ExtraBallsIcon, "Multi-Ball"},
    {&DataManager::magnets, &CMSpecificMenues::MagnetIcon, "Magnet Paddle"},
    {&DataManager::paddleShots, &CMSpecificMenues::ShootIcon, "Paddle Shots"},
}};

int BoostCounter() {
    return DataManager::data ? DataManager::data->adBoostCounter : 0;
}

}  // namespace

bool CMSpecificMenues::DropsAvailable() {
    return DataManager::data && DataManager::data->ArcCompletionRank[0][19] >= 1;
}

float CMSpecificMenues::DropRate(float score) {
    if (score < 5) return -1;
    if (score <= 25) return 4 * score;
    return 100;
}

void CMSpecificMenues::Awake() {
    if (!ClaimInstance()) return;
    itemWon = false;
}

void CMSpecificMenues::Start() {
    const bool drops = DropsAvailable();
    for (auto* o : {&itemText, &infoButtonPause, &infoButtonInst, &infoButtonGO,
                    &videoAdTextwButtonPause, &videoAdTextwButtonGO})
        SetShown(*o, drops);
    for (auto* o : {&ratePanel, &showItemWonPanel, &noConnectionFrame, &noConnectionFrameGO})
        Hide(*o);
    Show(permaBoostFrame);
    Show(permaBoostFrameGO);
    if (DataManager::data) DataManager::data->adBoostCounter = 0;
    ChangeRateText();
    ChangeAdBoostCounterText();
    Hide(adBoostCountPanelPause);
    Hide(adBoostCountPanelGO);
}

void CMSpecificMenues::Update() {
    VideoAdManager* ads = VideoAdManager::instance.get();
    if (ads && ads->adSuccess) {
        // Cleared as soon as it is seen, so one finished video pays once and not again on the next
        // frame.
        ads->adSuccess = false;
        Show(watchedVideoPanel);
        adBoostActive = true;
        ChangeRateText();
        if (DataManager::data) DataManager::data->adBoostCounter = kBoostVideos;
        ChangeAdBoostCounterText();
    }
    // With no ad manager this is false, which shows the no-connection frames just as an unready
    // service does.
    const bool canOffer = ads && ads->allowButton;
    SetShown(noConnectionFrame, !canOffer);
    SetShown(noConnectionFrameGO, !canOffer);
    if (ads && ads->showAdFail) {
        Show(adFailPanel);
        ads->showAdFail = false;
    }
    const bool counting = BoostCounter() > 0;
    SetShown(adBoostCountPanelPause, counting);
    SetShown(adBoostCountPanelGO, counting);
}

void CMSpecificMenues::CMItemDrop() {
    const float score = GM::instance ? GM::instance->score : 0;
    CMDropRate = DropRate(score);
    CMDropCalc = engine().random().Range(0, 99);
    // The draw must be below the rate. A score of 5 gives a rate of 20, so draws 0 to 19 win; 25
    // gives 100, above the highest draw of 98; below 5 the rate is -1 and no draw can win.
    if (CMDropRate > static_cast<float>(CMDropCalc)) {
        itemDropped = engine().random().Range(1, 7);
        itemWon = true;
        AwardWonItem(itemDropped);
    } else {
        itemWon = false;
    }
    DataManager* d = DataManager::data.get();
    if (d) d->adBoostCounter -= 1;
    ChangeAdBoostCounterText();
    // With no boost running, the subtraction above leaves -1, so the stored counter is put back to
    // 0 here.
    if (BoostCounter() <= 0) {
        adBoostActive = false;
        if (d) d->adBoostCounter = 0;
        Hide(adBoostCountPanelPause);
        Hide(adBoostCountPanelGO);
        ChangeRateText();
    }
}

void CMSpecificMenues::OpenRatePanel() {
    Click();
    Show(ratePanel);
}

void CMSpecificMenues::CloseRatePanel() {
    Click();
    Hide(ratePanel);
}

void CMSpecificMenues::CloseItemWonPanel() {
    Click();
    Hide(showItemWonPanel);
}

void CMSpecificMenues::CloseAdFailPanel() {
    Click();
    Hide(adFailPanel);
}

void CMSpecificMenues::CloseAdPanel() {
    Click();
    Hide(watchedVideoPanel);
}

void CMSpecificMenues::StartRewardedVideoAdBoost() {
    Click();
    if (VideoAdManager::instance) VideoAdManager::instance->ShowAd();
}

void CMSpecificMenues::ChangeRateText() {
    const std::string line = Localize("Item Drops Active - Rate x4");
    SetText(dropRatePause, line);
    SetText(dropRateGO, line);
}

void CMSpecificMenues::ChangeAdBoostCounterText() {
    const std::string count = FormatInt(BoostCounter());
    SetText(adBoostCountDownPause, Localize("Ad Boost! -") + " " + count);
    SetText(adBoostCountDownGO, count);
}

void CMSpecificMenues::AwardWonItem(int32_t kind) {
    DataManager* d = DataManager::data.get();
    // A kind outside the table adds nothing and leaves the text and icons as they were, but the
    // panel still opens and the data is still saved.
    if (kind >= 1 && kind <= static_cast<int32_t>(kDropItems.size())) {
        const DropItem& item = kDropItems[static_cast<size_t>(kind - 1)];
        if (d) d->*item.count += 1;
        SetKey(ItemText, item.name);
        // Comparing addresses picks out the won row, so its icon is shown and the other five are
        // hidden.
        for (const DropItem& other : kDropItems) SetShown(this->*other.icon, &other == &item);
    }
    Show(showItemWonPanel);
    if (d) d->Save();
}

}  // namespace gb
