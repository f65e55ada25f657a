#pragma once
// The game's synthesised clips, made once per run on first use.

#include "platform/audio/SoundBank.h"

namespace gb {

const SoundBank& GameSounds();

}  // namespace gb
