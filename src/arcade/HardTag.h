#pragma once
// The "hard" badge of an area button, shown every frame.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class HardTag : public Behaviour {
public:
    Ref<Object> hardTag;
    int32_t areaIndex = 0;

    GB_INSPECT(HardTag, hardTag, areaIndex)

    void Update() override;
};

}  // namespace gb
