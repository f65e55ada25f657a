#pragma once
// One synthesised note: an oscillator (or two, detuned) shaped by an ADSR envelope, with an
// optional pitch sweep and vibrato. The unit every effect and music voice is built from.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/Envelope.h"
#include "platform/audio/Oscillator.h"

namespace gb {

struct Tone {
    Wave wave = Wave::Sine;
    float hz = 440;
    float hzEnd = 0;         // glide target; 0 keeps the pitch
    float sweepSeconds = 0;  // glide time; 0 glides over the whole note
    bool linearSweep = false;
    float pulseWidth = 0.5f;  // square only
    float vibratoHz = 0, vibratoCents = 0;
    float detuneCents = 0;  // a second, detuned oscillator for width; 0 = single
    Envelope env;
    float gate = 0.1f;  // seconds held before the release
    float gain = 1;
    uint32_t seed = 1;  // noise only

    size_t Frames() const { return env.Frames(gate); }
    /// Writes the note into out[0..Frames()), replacing what was there; `scratch` is reused.
    void Render(float* out, std::vector<float>& scratch) const;
};

/// One note written a part at a time, so a long note never needs a buffer of its length: the
/// parts joined are the frames Tone::Render writes.
class ToneRun {
public:
    explicit ToneRun(const Tone& tone);
    /// Writes the next `n` frames of the note (no more than Left()) into out, replacing what
    /// was there; `scratch` is reused.
    void Render(float* out, size_t n, std::vector<float>& scratch);
    /// Frames written so far, and still to come.
    size_t Done() const { return done_; }
    size_t Left() const { return frames_ - done_; }

private:
    Envelope::Run env_;
    Oscillator first_, second_;
    bool pair_;
    float gain_;
    size_t frames_, done_ = 0;
};

}  // namespace gb
