/*
 * Shows, animates and hides the area windows of the choice screen. Start collects each window's
 * animator and leaves it disabled, then may reopen the window of the last level played. Opening,
 * closing and reopening all go through Play, which finds window and animator by area number.
 */
#include "arcade/PickArea.h"

#include <string>

#include "platform/ui/UIAnimator.h"
#include "play/SceneRefs.h"
#include "state/DataManager.h"
#include "ui/HudAccess.h"

namespace gb {

namespace {
// Entry k - 1 must belong to area k in both tables, since Window and Animator index them by
// number.
constexpr std::array<Ref<Object> PickArea::*, PickArea::kAreas> kWindows{
    &PickArea::area1, &PickArea::area2, &PickArea::area3, &PickArea::area4, &PickArea::area5,
    &PickArea::area6, &PickArea::area7, &PickArea::area8, &PickArea::area9, &PickArea::area10};
constexpr std::array<Ref<UIAnimator> PickArea::*, PickArea::kAreas> kAnimators{
    &PickArea::area1Anim, &PickArea::area2Anim, &PickArea::area3Anim, &PickArea::area4Anim,
    &PickArea::area5Anim, &PickArea::area6Anim, &PickArea::area7Anim, &PickArea::area8Anim,
    &PickArea::area9Anim, &PickArea::area10Anim};
}  // namespace

Ref<Object>* PickArea::Window(int32_t area) {
    if (area < 1 || area > kAreas) return nullptr;
    return &(this->*kWindows[static_cast<size_t>(area - 1)]);
}

Ref<UIAnimator>* PickArea::Animator(int32_t area) {
    if (area < 1 || area > kAreas) return nullptr;
    return &(this->*kAnimators[static_cast<size_t>(area - 1)]);
}

void PickArea::Start() {
    // A round left while paused leaves the time scale at 0.
    Time::timeScale = 1;
    for (int32_t k = 1; k <= kAreas; ++k) {
        Ref<Object>& window = *Window(k);
        Ref<UIAnimator>& anim = *Animator(k);
        anim = Ref<UIAnimator>(window ? window->Get<UIAnimator>() : nullptr);
        // Kept off until Play enables it, so no window animates by itself on entry.
        if (anim) anim->SetEnabled(false);
    }
    if (DataManager::data && DataManager::data->lastScene > DataManager::data->arcadeStartLevel)
        ReopenLastArea();
}

void PickArea::ReopenLastArea() {
    const int last = DataManager::data ? DataManager::data->lastScene : 0;
    const int start = ArcadeStartLevel();
    // With start 10 and last 35, k = 2 matches because 30 < 35 < 50. The strict bounds let at most
    // one window open.
    for (int32_t k = 1; k <= kAreas; ++k)
        if (last > start + 20 * (k - 1) && last < start + 20 * k) Play(k, "Out");
}

void PickArea::OpenAreaWindow(int32_t area) {
    hud::Click();
    Play(area, "Out");
}

void PickArea::CloseLevelChoiceWindow(int32_t area) {
    hud::Click();
    if (!Window(area)) return;
    Play(area, "In");
    // The delay leaves the closing animation time to be seen before CloseArea hides the windows.
    GB_INVOKE(CloseArea, 0.5f);
}

void PickArea::CloseArea() {
    for (int32_t k = 1; k <= kAreas; ++k) hud::Hide(*Window(k));
}

void PickArea::Play(int32_t area, const char* phase) {
    Ref<Object>* window = Window(area);
    if (!window) return;
    hud::Show(*window);
    // Animator accepts the same range as Window, so its pointer is not null here, though the
    // reference may be empty.
    if (UIAnimator* anim = Animator(area)->get()) {
        anim->SetEnabled(true);
        anim->Play("Area" + std::to_string(area) + phase);
    }
}

}  // namespace gb
