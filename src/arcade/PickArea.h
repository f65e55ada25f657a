#pragma once
// The ten area windows of the arcade choice screen with their opening and closing animations,
// and the reopening of the window of the level just left.

#include <array>
#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class UIAnimator;

class PickArea : public Behaviour {
public:
    static constexpr int kAreas = 10;

    Ref<Object> area1, area2, area3, area4, area5, area6, area7, area8, area9, area10;
    Ref<UIAnimator> area1Anim, area2Anim, area3Anim, area4Anim, area5Anim, area6Anim, area7Anim,
        area8Anim, area9Anim, area10Anim;

    GB_INSPECT(PickArea, area1, area2, area3, area4, area5, area6, area7, area8, area9, area10)

    /// Time scale 1; takes and disables each window's animator; reopens the window of the level
    /// last left (lastScene) if it lies inside an area.
    void Start() override;

    /// Click; shows area window `area` (1..10) and plays "Area<k>Out".
    void OpenAreaWindow(int32_t area);
    /// Click; plays "Area<k>In" on window `area` (1..10) and hides all windows 0.5 s later.
    void CloseLevelChoiceWindow(int32_t area);
    /// Hides all ten area windows.
    void CloseArea();
    /// Opens the window of the area whose levels lie strictly around lastScene.
    void ReopenLastArea();

    /// The window and animator of area 1..10 (null outside that range).
    Ref<Object>* Window(int32_t area);
    Ref<UIAnimator>* Animator(int32_t area);

private:
    void Play(int32_t area, const char* phase);
};

}  // namespace gb
