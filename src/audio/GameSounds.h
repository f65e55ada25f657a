#pragma once
// The game's synthesised clips, named on first use.

#include "platform/audio/SoundBank.h"

namespace gb {

/// The game's one bank; its clips are made once the window asks for them (StartMaking).
SoundBank& GameSounds();

}  // namespace gb
