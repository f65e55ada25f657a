#pragma once
// A quit button that saves the player record before the application ends.

#include "platform/core/Core.h"

namespace gb {

class QuitOnClick : public Behaviour {
public:
    GB_TYPENAME(QuitOnClick)

    /// Saves the player record, then quits (no click sound).
    void QuitGame();
};

}  // namespace gb
