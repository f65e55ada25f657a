#include "arcade/ArcadeChoiceScreen.h"

#include "platform/l10n/TextFormat.h"
#include "state/DataManager.h"
#include "state/LifeTimerRewards.h"
#include "state/TimerDataManager.h"
#include "ui/HudAccess.h"

namespace gb {

using namespace hud;

void ArcadeChoiceScreen::Awake() {
    ClaimInstance();
}

void ArcadeChoiceScreen::Start() {
    HideWindows();
}

void ArcadeChoiceScreen::Update() {
    if (LifeTimerRewards::instance) SetText(LifeTimeText, LifeTimerRewards::instance->timerString);
    const int lives = TimerDataManager::instance ? TimerDataManager::instance->lives : 0;
    SetShown(inHeart3, lives >= 1 && lives <= 3);
    SetShown(inHeart2, lives == 2 || lives == 3);
    SetShown(inHeart1, lives == 3);
    if (const DataManager* d = DataManager::data.get()) {
        SetText(BattsText, FormatInt(d->coins));
        SetText(StarsText, FormatInt(d->TotalStars));
    }
}

void ArcadeChoiceScreen::OpenWindow(int32_t windowChoice) {
    Click();
    if (windowChoice < 1 || windowChoice > 4) return;
    Click();
    if (windowChoice == 2) Show(notAvailPanel);
    if (windowChoice == 4) Show(notAvailPanel2);
}

void ArcadeChoiceScreen::CloseAreaChoiceWindow(int32_t level) {
    Click();
    if (level == 1) HideWindows();
}

void ArcadeChoiceScreen::HideWindows() {
    Hide(notAvailPanel);
    Hide(notAvailPanel2);
}

}  // namespace gb
