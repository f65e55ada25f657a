#pragma once
// Renders the MusicScore into the looping music clip: drums, a pumping bass, a ping-pong
// arpeggio, a soft pad and a lead with echoes. Every voice is rendered in one pass into its
// own loop-length buffer with notes that run past the end wrapped to the start, and filters
// primed with the loop's tail, so the clip repeats without a seam.

#include "platform/audio/AudioClip.h"

namespace gb {

class MusicComposer {
public:
    /// The music loop "musicLoop": stereo, MusicScore::kLoopFrames frames (about 61 s).
    static AudioClip Compose();
};

}  // namespace gb
