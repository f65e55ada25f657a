/*
 * Holds the one shared sound bank, constructed on the first call.
 */
#include "audio/GameSounds.h"

namespace gb {

SoundBank& GameSounds() {
    static SoundBank bank;
    return bank;
}

}  // namespace gb
