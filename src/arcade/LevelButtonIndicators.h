#pragma once
// One level button of an area window: its star marks and its lock.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class LevelButtonIndicators : public Behaviour {
public:
    int32_t areaIndex = 1, levelIndex = 1;  ///< set in the scene, both from 1
    Ref<Object> cleared1, cleared2, cleared3;
    Ref<Object> LockPanel;

    GB_INSPECT(LevelButtonIndicators, areaIndex, levelIndex)

    /// Locks the button.
    void Start() override;
    /// Unlocks level 1 and any level whose predecessor has a star (never locks again); shows
    /// one mark per star.
    void Update() override;
};

}  // namespace gb
