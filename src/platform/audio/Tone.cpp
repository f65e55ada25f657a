#include "platform/audio/Tone.h"

#include <cmath>

#include "platform/audio/AudioClip.h"

namespace gb {

void Tone::Render(float* out, std::vector<float>& scratch) const {
    const size_t n = Frames();
    env.Render(out, gate);
    Oscillator::Pitch p;
    p.hz = hz;
    p.hzEnd = hzEnd;
    p.sweepFrames = size_t(std::lround(sweepSeconds * AudioClip::kSampleRate));
    p.exponential = !linearSweep;
    p.vibratoHz = vibratoHz;
    p.vibratoCents = vibratoCents;
    if (detuneCents == 0) {
        Oscillator(wave, pulseWidth, seed).RenderTimes(out, n, p);
    } else {
        scratch.assign(out, out + n);
        Oscillator(wave, pulseWidth, seed).RenderTimes(out, n, p);
        const float up = std::exp2(detuneCents / 1200.0f);
        p.hz *= up;
        p.hzEnd *= up;
        // Offset phase so the pair does not start in unison (which would double the onset).
        Oscillator(wave, pulseWidth, seed * 747796405u + 1u, 0.37f)
            .RenderTimes(scratch.data(), n, p);
        for (size_t i = 0; i < n; ++i) out[i] = (out[i] + scratch[i]) * 0.5f;
    }
    if (gain != 1)
        for (size_t i = 0; i < n; ++i) out[i] *= gain;
}

}  // namespace gb
