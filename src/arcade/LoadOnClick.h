#pragma once
// The scene button: saves the player record, notes the scene being left, and loads the scene
// configured on the button.

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class LoadOnClick : public Behaviour {
public:
    GB_TYPENAME(LoadOnClick)

    /// Click; save; lastScene = the active build index; load build index `level`.
    void LoadScene(int32_t level);
};

}  // namespace gb
