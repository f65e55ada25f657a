#pragma once
// The best-score reset buttons of Chill mode (1) and Challenge mode (2).

#include <cstdint>

#include "platform/core/Core.h"

namespace gb {

class ResetOnClick : public Behaviour {
public:
    GB_TYPENAME(ResetOnClick)

    /// 1 clears the Chill score, 2 the Challenge high score, with the round's score texts; then
    /// replaces the paddle assembly and saves. Other values do nothing.
    void Reset(int32_t button);
};

}  // namespace gb
