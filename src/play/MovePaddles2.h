#pragma once
// The paddle assembly's top grip (arcade levels of type 0 and 2): its press lets the paddles turn,
// its release launches a resting ball or releases one held by the magnet.

#include "play/PaddleGrip.h"

namespace gb {

class MovePaddles2 : public PaddleGrip<MovePaddles2> {
public:
    GB_INSPECT(MovePaddles2, paddleMoveable, ballActive, ballStuck, resetting)
};

}  // namespace gb
