#pragma once
// One area button of the arcade choice screen: its name, its stars out of 60 and its locks.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class Label;

class AreaButtonStuff : public Behaviour {
public:
    int32_t areaIndex = 1;   ///< 1..10, set in the scene
    Ref<Object> LockPanel;   ///< areas above lastArea
    Ref<Object> lockPanel2;  ///< until the first-area finale has a star
    Ref<Label> areaText, StarCount;

    GB_INSPECT(AreaButtonStuff, areaIndex, LockPanel, lockPanel2)

    /// Locks as the record stands; names the area ("Area 3").
    void Start() override;
    /// Stars out of 60; opens the locks once allowed (lockPanel2 never closes again).
    void Update() override;

    /// The first-area finale (level 1-20) has at least one star.
    static bool FinaleDone();
};

}  // namespace gb
