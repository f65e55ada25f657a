#pragma once
// Renders the MusicScore into the looping music clip: drums, a pumping bass, a ping-pong
// arpeggio, a soft pad and a lead with echoes. Every voice is a LoopVoice whose notes that run
// past the end wrap to the start and whose filters are primed with the loop's tail, so the clip
// repeats without a seam. Voices are made one at a time and mixed in a span at a time, so only
// the mix is held whole.

#include <vector>

#include "platform/audio/AudioClip.h"

namespace gb {

class MusicComposer {
public:
    /// Pieces Step makes, one each: seven voices, then the lead in three passes.
    static constexpr int kSteps = 10;

    /// The music loop "musicLoop": stereo, MusicScore::kLoopFrames frames (about 61 s).
    static AudioClip Compose();

    MusicComposer();
    /// Makes the next voice and mixes it in; false once every voice is in.
    bool Step();
    /// Makes what is left and returns the loop, as Compose does; call once.
    AudioClip Finish();

private:
    std::vector<float> mix_;
    std::vector<float> leadCarry_;  // what one pass of the lead leaves the next
    int next_ = 0;
};

}  // namespace gb
