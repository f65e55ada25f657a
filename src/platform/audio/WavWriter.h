#pragma once
// Writes a clip as a 16-bit PCM WAV file, for listening to what the synthesiser makes.

#include <string>

#include "platform/audio/AudioClip.h"

namespace gb {

class WavWriter {
public:
    /// Writes `clip` to `path`; on failure returns false and sets `error` (if given).
    static bool Write(const std::string& path, const AudioClip& clip, std::string* error = nullptr);
};

}  // namespace gb
