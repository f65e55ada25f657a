#pragma once
// The arcade choice screen's own display: lives, batteries, total stars, the life countdown,
// and its two notice windows. One per choice screen, reached through `instance`.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class Label;

class ArcadeChoiceScreen : public Single<ArcadeChoiceScreen> {
public:
    Ref<Label> LifeTimeText, BattsText, StarsText;
    Ref<Object> inHeart1, inHeart2, inHeart3;
    Ref<Object> notAvailPanel, notAvailPanel2;

    GB_TYPENAME(ArcadeChoiceScreen)

    /// Becomes `instance` (a later duplicate removes itself).
    void Awake() override;
    /// Hides every window of the screen.
    void Start() override;
    /// Countdown, hearts, batteries and total stars.
    void Update() override;

    /// Click; 1..4 click again, and 2 shows notAvailPanel, 4 notAvailPanel2.
    void OpenWindow(int32_t windowChoice);
    /// Click; 1 hides every window of the screen.
    void CloseAreaChoiceWindow(int32_t level);

private:
    void HideWindows();
};

}  // namespace gb
