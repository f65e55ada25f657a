#include "audio/GameSounds.h"

namespace gb {

const SoundBank& GameSounds() {
    static const SoundBank bank = SoundBank::Generate();
    return bank;
}

}  // namespace gb
