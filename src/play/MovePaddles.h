#pragma once
// The paddle assembly's bottom grip: its press lets the paddles turn, its release launches
// a resting ball or releases one held by the magnet.

#include "play/PaddleGrip.h"

namespace gb {

class MovePaddles : public PaddleGrip<MovePaddles> {
public:
    GB_INSPECT(MovePaddles, paddleMoveable, ballActive, ballStuck, resetting)
};

}  // namespace gb
