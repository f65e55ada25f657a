// UIManager's item operations: choosing an item in the item menu, launching it, buying it from
// the item list or the purchase panel, and the four sets of chosen-item markers.

#include <array>

#include "arcade/ArcadeSpecificMenuItems.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextFormat.h"
#include "play/GM.h"
#include "state/DataManager.h"
#include "ui/HudAccess.h"
#include "ui/UIManager.h"

namespace gb {

using namespace hud;

namespace {

using Marker = Ref<Object> UIManager::*;

/// One of the six items: its effect kind, item number, count, texts, markers and picture.
struct ItemRow {
    // Launching works with kind and buying with number. They differ within a row: Multi-Ball is
    // kind 7 but number 4.
    int32_t kind;
    int32_t number;
    // Points at the stock field, so that d->*row->count reads or changes the right item without a
    // switch.
    int DataManager::*count;
    const char* name;
    // Goes through SetKey and is therefore wrapped in TextKey, whereas listQuestion goes through
    // SetText unchanged.
    const char* menuQuestion;  // looked up
    const char* listQuestion;  // set as it stands
    Marker menu, pause, icon, bought;
    Marker picture;
};

// One row per item, filled in the field order of ItemRow. The marker and picture loops below run
// over this table, so a row must name every marker its item has.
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

// A linear search over six rows; null means the kind is not a stocked item, as with 0, 3 or 5.
const ItemRow* ItemByKind(int32_t kind) {
    for (auto& row : kItems)
        if (row.kind == kind) return &row;
    return nullptr;
}

// Null for numbers outside 1 to 6, which makes the purchase methods skip an unset itemIndex.
const ItemRow* ItemByNumber(int32_t number) {
    for (auto& row : kItems)
        if (row.number == number) return &row;
    return nullptr;
}

}  // namespace

// Leaves no marker visible at all, not even "none", so it is the first half of a change of choice.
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

// Touches only the icon set; the choices marked in the item menu and the pause panel stay as they
// are.
void UIManager::ShowNoHudItem() {
    for (auto& row : kItems) Hide(this->*row.icon);
    Show(noneChosenIcon);
}

void UIManager::ShowNoneMarkers() {
    Show(noneChosen);
    Show(noneChosenPause);
    Show(noneChosenIcon);
}

// An unknown kind shows nothing. It does not hide earlier markers either, so HideAllMarkers has to
// come first.
void UIManager::ShowItemMarkers(int32_t kind) {
    if (const ItemRow* row = ItemByKind(kind)) {
        Show(this->*row->menu);
        Show(this->*row->pause);
        Show(this->*row->icon);
        Show(this->*row->bought);
    }
}

void UIManager::ShowOnlyPicture(int32_t itemNumber) {
    for (auto& row : kItems) SetShown(this->*row.picture, row.number == itemNumber);
}

// Counts come straight from the player record; this must be called after a purchase for the labels
// to follow.
void UIManager::RefreshCountTexts() {
    auto* d = DataManager::data.get();
    if (!d) return;
    SetText(bigPaddleInvText, "x" + FormatInt(d->bigPaddles));
    SetText(slowBallsInvText, "x " + FormatInt(d->slowBalls));
    SetText(blockRingInvText, "x " + FormatInt(d->blockRings));
    SetText(extraBallsInvText, "x " + FormatInt(d->extraBalls));
    SetText(magnetInvText, "x " + FormatInt(d->magnets));
    SetText(paddleShootInvText, "x " + FormatInt(d->paddleShots));
}

void UIManager::GetPowerUp(int32_t powerUpType) {
    Click();
    // Cleared before the choice is examined, so the previous item's markers cannot remain beside
    // the new ones.
    HideAllMarkers();
    if (powerUpType == 0) {
        ShowNoneMarkers();
        storedPowerUp = 0;
        return;
    }
    const ItemRow* row = ItemByKind(powerUpType);
    auto* d = DataManager::data.get();
    if (!row || !d) return;
    // One in stock is enough to arm the item; the stock is reduced only at launch.
    if (d->*row->count >= 1) {
        ShowItemMarkers(row->kind);
        storedPowerUp = row->kind;
        return;
    }
    Show(PurchaseItemPanel);
    SetKey(ItemText, row->menuQuestion);
    SetKey(itemBoughtText, row->name);
    ShowOnlyPicture(row->number);
    itemIndex = row->number;
    // The item is merely on offer, so the markers return to "none" and storedPowerUp to 0. After
    // buying, the player has to choose it again.
    ShowNoneMarkers();
    storedPowerUp = 0;
}

void UIManager::GetBlockerItemTutorial() {
    HideAllMarkers();
    ShowItemMarkers(6);
    storedPowerUp = 6;
}

// The effect starts first, then one item is taken from stock unless a tutorial is driving it: 3 in
// stock becomes 2, or stays 3 in the tutorial.
void UIManager::ButtonPowerUpEngage() {
    Click();
    if (storedPowerUp != 0) {
        if (GM::instance) GM::instance->powerUp(storedPowerUp);
        const ItemRow* row = ItemByKind(storedPowerUp);
        auto* d = DataManager::data.get();
        if (!tutorialActive && row && d) d->*row->count -= 1;
    }
    storedPowerUp = 0;
}

void UIManager::GetItems(int32_t items) {
    // Kept even when the price cannot be met, since both the purchase and the repeated offer read
    // it.
    itemIndex = items;
    const ItemRow* row = ItemByNumber(items);
    auto* d = DataManager::data.get();
    if (!row || !d) return;
    if (d->coins >= d->itemCost) {
        Show(PurchaseItemPanel);
        SetText(ItemText, row->listQuestion);
        ShowOnlyPicture(row->number);
        return;
    }
    ReportShortfall(d->itemCost);
    // Tells CloseNEBPanel that an item offer is waiting behind the shortfall window.
    itemWindowCheck = true;
}

void UIManager::PurchaseItemsCompletion() {
    Click();
    auto* d = DataManager::data.get();
    if (!d) return;
    if (const ItemRow* row = ItemByNumber(itemIndex)) {
        // GetPowerUp can open the panel without a price check, so the decision falls here. On a
        // shortfall the purchase panel stays open for another try.
        if (d->coins < d->itemCost) {
            ReportShortfall(d->itemCost);
            if (IsArcade() && ArcadeSpecificMenuItems::instance)
                ArcadeSpecificMenuItems::instance->batCost = d->itemCost;
        } else {
            // Stock and batteries change together before the single save: with a cost of 30, 50
            // batteries and 0 items become 20 and 1.
            d->*row->count += 1;
            d->coins -= d->itemCost;
            d->Save();
            Hide(PurchaseItemPanel);
        }
    }
    // Runs after either outcome, so the labels match the record even if nothing was bought.
    RefreshCountTexts();
    SetText(BatteryCountText, FormatInt(d->coins));
}

// Only closes the panels; itemIndex and the battery count keep their values.
void UIManager::CloseItemConfirmPanel() {
    Click();
    Hide(PurchaseItemPanel);
    Hide(confirmItemPurchasePanel);
}

void UIManager::CloseNEBPanel() {
    // A shortfall that did not come from GetItems has no offer to return to, so the window simply
    // closes.
    if (!itemWindowCheck) {
        Hide(NotEnoughBatteriesPanel);
        return;
    }
    auto* d = DataManager::data.get();
    if (d && d->coins >= d->itemCost) GetItems(itemIndex);
    Hide(NotEnoughBatteriesPanel);
    // Cleared last, so that the next shortfall window starts without a pending offer.
    itemWindowCheck = false;
}

}  // namespace gb
