#pragma once
// On a landscape screen, folds every window taller than the screen into two columns side by
// side, so it keeps its size instead of shrinking to fit. Made by a scene's builder; it wakes
// after the scene is complete (and after the layout classes have placed their elements).

#include "platform/core/Core.h"

namespace gb {

class LandscapeWindows : public Behaviour {
public:
    GB_TYPENAME(LandscapeWindows)

    void Awake() override;
};

}  // namespace gb
