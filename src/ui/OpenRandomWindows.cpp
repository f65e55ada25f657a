/*
 * Offers one more paddle after game over and tells a player who cannot pay how many batteries are
 * missing. ReportShortfall stores the price in purchasePrice, and GetFreeBatteries later weighs
 * the new balance against it, so the wording depends on the purchase reported last.
 */
#include "ui/OpenRandomWindows.h"

#include "arcade/ArcadeSpecificMenuItems.h"
#include "platform/l10n/TextFormat.h"
#include "play/GM.h"
#include "state/DataManager.h"
#include "state/TimerDataManager.h"
#include "ui/ExtraPaddle.h"
#include "ui/HudAccess.h"

namespace gb {

using namespace hud;

void OpenRandomWindows::Awake() {
    ClaimInstance();
}

void OpenRandomWindows::Start() {
    Hide(GOPanel);
    Hide(NotEnoughBatteriesPanel);
    Hide(watchAdWindow);
    Hide(getItemsPanel);
    // Matches the panel hidden just above, so the first SwitchItemsPanel opens it.
    itemPanelSwitch = false;
}

void OpenRandomWindows::ShowShortfall() {
    // Without a player record the balance counts as 0 and the full price shows as missing; a price
    // of 50 against 42 coins shows 8.
    int coins = DataManager::data ? DataManager::data->coins : 0;
    Show(NotEnoughBatteriesText);
    Hide(SufficientBatteriesText);
    SetText(BackButtonText, "Back");
    SetText(BatteriesRequiredText, FormatInt(purchasePrice - coins));
}

void OpenRandomWindows::ReportShortfall(int32_t price) {
    Show(NotEnoughBatteriesPanel);
    // Must precede ShowShortfall, which subtracts the balance from it.
    purchasePrice = price;
    ShowShortfall();
}

void OpenRandomWindows::GetLives() {
    Click();
    auto* d = DataManager::data.get();
    if (!d) return;
    GM* gm = GM::instance.get();
    if (d->coins < d->arcadeLife) {
        ReportShortfall(d->arcadeLife);
        if (gm && gm->sceneIndex > d->arcadeStartLevel && ArcadeSpecificMenuItems::instance)
            ArcadeSpecificMenuItems::instance->batCost = d->arcadeLife;
        return;
    }
    BuyExtraPaddle(*d);
    Hide(GOPanel);
}

void OpenRandomWindows::GetFreeBatteries() {
    auto* d = DataManager::data.get();
    if (!d) return;
    d->coins += kFreeBatteries;
    d->Save();
    SetText(BatteryCountText, FormatInt(d->coins));
    // A balance equal to the price is enough.
    if (d->coins < purchasePrice) {
        ShowShortfall();
    } else {
        Hide(NotEnoughBatteriesText);
        Show(SufficientBatteriesText);
        SetText(BatteriesAvailableText, FormatInt(d->coins));
        SetText(BackButtonText, "Continue");
    }
    Hide(watchAdWindow);
    Hide(NotEnoughBatteriesPanel);
}

void OpenRandomWindows::OpenAdWindow() {
    Show(watchAdWindow);
}

void OpenRandomWindows::SwitchItemsPanel() {
    Click();
    SetShown(getItemsPanel, !itemPanelSwitch);
    itemPanelSwitch = !itemPanelSwitch;
}

}  // namespace gb
