/*
 * Renders a note by writing the envelope into the output and then running one or two oscillators
 * over it in place. Tone::Render is a ToneRun asked for all its frames at once, so whole and
 * piecewise notes share one path.
 */
#include "platform/audio/Tone.h"

#include <cmath>

#include "platform/audio/AudioClip.h"

namespace gb {

void Tone::Render(float* out, std::vector<float>& scratch) const {
    ToneRun(*this).Render(out, Frames(), scratch);
}

ToneRun::ToneRun(const Tone& t)
    : env_(t.env, t.gate),
      first_(t.wave, t.pulseWidth, t.seed),
      // Offset phase so the pair does not start in unison (which would double the onset).
      second_(t.wave, t.pulseWidth, t.seed * 747796405u + 1u, 0.37f),
      pair_(t.detuneCents != 0),
      gain_(t.gain),
      frames_(t.Frames()) {
    Oscillator::Pitch p;
    p.hz = t.hz;
    p.hzEnd = t.hzEnd;
    p.sweepFrames = size_t(std::lround(t.sweepSeconds * AudioClip::kSampleRate));
    p.exponential = !t.linearSweep;
    p.vibratoHz = t.vibratoHz;
    p.vibratoCents = t.vibratoCents;
    first_.Begin(p, frames_);
    if (!pair_) return;
    // A second, detuned oscillator for width.
    const float up = std::exp2(t.detuneCents / 1200.0f);
    // An octave is 1200 cents, so 12 cents multiply by about 1.007. An hzEnd of 0 stays 0 and
    // still means no glide.
    p.hz *= up;
    p.hzEnd *= up;
    second_.Begin(p, frames_);
}

void ToneRun::Render(float* out, size_t n, std::vector<float>& scratch) {
    env_.Render(out, n);
    if (!pair_) {
        first_.RenderNext(out, n);
    } else {
        // Copied before first_ overwrites the envelope in out, because second_ needs it too.
        scratch.assign(out, out + n);
        first_.RenderNext(out, n);
        second_.RenderNext(scratch.data(), n);
        for (size_t i = 0; i < n; ++i) out[i] = (out[i] + scratch[i]) * 0.5f;
    }
    if (gain_ != 1)
        for (size_t i = 0; i < n; ++i) out[i] *= gain_;
    done_ += n;
}

}  // namespace gb
