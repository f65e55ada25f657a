#pragma once
// The next-level button of a level scene: the following level, or the arcade choice screen
// after an area's level 20.

#include "platform/core/Core.h"

namespace gb {

class NextLevelOnClick : public Behaviour {
public:
    GB_TYPENAME(NextLevelOnClick)

    /// Click; save; lastScene = the active build index; load the next level's scene, or
    /// arcadeStartLevel when the current level is an area's 20th.
    void LoadScene();
};

}  // namespace gb
